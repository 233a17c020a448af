/*
 * Checks the clock, the day stamps and the texts for durations against a device whose time the
 * test sets. A stamp is the year times 1000 plus the day of the year, so 2016002 is 2 January
 * 2016.
 */
#include "framework/Common/Toolkit/Maths.h"
#include "framework/Common/Toolkit/Time.h"
#include "tests/framework/Common/GlobalsFixture.h"

namespace {

using namespace Corvand::Common::Toolkit;
using enum TimeFormats;

using TimeText = Testing::GlobalsFixture;

TEST_F(TimeText, TheClockIsLocal) {
    constexpr double NewYear2016 = 1451606400;
    Device().SetUtcTime(NewYear2016 + 23 * 3600);
    Device().SetUtcOffset(3600);
    EXPECT_EQ(CurrentDateTime(), 86400);
    EXPECT_EQ(CurrentDateYearsAndDays(), 2016002);

    // 2016 has 366 days, so 365 days less a second after the start of day 2 is still day 366.
    Device().AdvanceClocks(365 * 86400.0 - 1);
    EXPECT_EQ(CurrentDateYearsAndDays(), 2016366);
}

TEST_F(TimeText, DaysBetweenStampsCountLeapYears) {
    EXPECT_EQ(GetElapsedDaysBetweenYearsAndDays(2023365, 2024001), 1);
    // The order of the two stamps does not matter. From day 60 of 2023 it is 305 days to the
    // year's end and 61 more in 2024, which makes 366.
    EXPECT_EQ(GetElapsedDaysBetweenYearsAndDays(2024061, 2023060), 366);
    EXPECT_EQ(GetElapsedDaysBetweenYearsAndDays(1999001, 2001001), 731);
    EXPECT_EQ(GetElapsedDaysBetweenYearsAndDays(2100001, 2101001), 365);
}

TEST_F(TimeText, Digits) {
    // Without digits a part of a second rounds up, so 3599.5 becomes a full hour. With digits it
    // is cut, 65.27 to 65.2, and from an hour on it is left out.
    const std::tuple<double, int, const char*> cases[] = {
        {65.2, 0, "1:06"},      {9, 0, "0:09"},         {3599.5, 0, "1:00:00"}, {3725.9, 1, "1:02:05"},
        {65.27, 1, "1:05.200"}, {5.007, 3, "0:05.007"}, {-3, 1, "0:00.000"},    {NAN, 0, "0:00"}};
    for (const auto& [time, digits, expected] : cases) EXPECT_EQ(TimeToInDayShortString(time, digits), expected);
    EXPECT_EQ(TimeToString(86399, Dt_HH_MM_SS), "23:59:59");
    EXPECT_EQ(TimeToString(1.5, Dt_HH_MM_SS_MS1), "0:01.500");
}

TEST_F(TimeText, WordsUseTheKeyOfTheLargestUnits) {
    auto& globals = AddGlobals();
    // A smaller unit is named only while the larger one is small: 541 s is 9 minutes and 1 second,
    // but 601 s is just minutes.
    const std::pair<double, std::string> cases[] = {
        {0, "Second.1"},          {1.5, "Second.x"}, {90, "Minute.1.Second.x"}, {541, "Minute.x.Second.1"},
        {601, "Minute.x"},        {3600, "Hour.1"},  {7260, "Hour.x.Minute.1"}, {10860, "Hour.x"},
        {100000, "Day.1.Hour.x"}, {86460, "Day.1"},  {180000, "Day.x"}};
    for (const auto& [time, key] : cases) EXPECT_EQ(TimeToString(time, Dt_Ht_Mt_St), "Time.Text." + key);

    globals.LanguageKeyPrefix = "[%#days] [%#hours] [%#minutes] [%#seconds] ";
    // 100000 s is 1 day, 3 hours, 46 minutes and 40 seconds. From a day on, this digit format
    // turns to words too.
    EXPECT_EQ(TimeToString(100000, Dt_HH_MM_SS), "1 3 46 40 Time.Text.Day.1");
}

TEST_F(TimeText, CutBackRatioFollowsTheFrameTime) {
    FrameSeconds = 0.05f;
    Step();
    // The ratio is 1 - 0.05 / 0.2 = 0.75. A time shorter than the frame would make it negative, so
    // it stops at 0.
    EXPECT_FLOAT_EQ(GetCutBackRatioOnUpdateDeltaTime(0.2f), 0.75f);
    EXPECT_EQ(GetCutBackRatioOnUpdateDeltaTime(0.01f), 0);
}

}  // namespace
