#include "framework/Common/Toolkit/Time.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Device/Device.h"
#include "framework/Common/Toolkit/Tags.h"

namespace Corvand::Common::Toolkit {

namespace {

constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerDay = 86400;
constexpr int StampsPerYear = 1000;

struct Duration {
    Duration(double time, bool isRoundedDown)
        : Total(std::max(0, isRoundedDown ? Engine::FloorToInt(time) : Engine::CeilToInt(time))) {}

    int Total;
    int Days = Total / SecondsPerDay;
    int Hours = Total / SecondsPerHour % 24;
    int Minutes = Total / 60 % 60;
    int Seconds = Total % 60;
};

/// Since an arbitrary day long ago. The calendar repeats every 400 years, which keeps any year in chrono's range.
int DayNumber(int stamp) {
    constexpr int DaysPerCycle = 146097;
    const int year = stamp / StampsPerYear;
    const std::chrono::sys_days newYear{std::chrono::year{year % 400} / 1 / 1};
    return year / 400 * DaysPerCycle + static_cast<int>(newYear.time_since_epoch().count()) + stamp % StampsPerYear;
}

std::string UnitKey(std::string_view unit, int count) {
    return fmt::format("{}.{}", unit, count > 1 ? "x" : "1");
}

/// The smaller unit is told only while the larger one counts less than `coarseFrom`.
std::string TwoUnitKey(std::string_view unit, int count, int coarseFrom, std::string_view smallUnit, int smallCount) {
    const std::string key = UnitKey(unit, count);
    return count < coarseFrom && smallCount > 0 ? key + "." + UnitKey(smallUnit, smallCount) : key;
}

std::string KeyInWords(const Duration& d) {
    if (d.Days > 0) return TwoUnitKey(TimeDaysText, d.Days, 2, TimeHoursText, d.Hours);
    if (d.Hours > 0) return TwoUnitKey(TimeHoursText, d.Hours, 3, TimeMinutesText, d.Minutes);
    if (d.Minutes > 0) return TwoUnitKey(TimeMinutesText, d.Minutes, 10, TimeSecondsText, d.Seconds);
    return UnitKey(TimeSecondsText, d.Seconds);
}

std::string LanguageText(std::string_view key, const Duration& duration) {
    NumbersById numbers;
    numbers.emplace(TimeDaysValue, duration.Days);
    numbers.emplace(TimeHoursValue, duration.Hours);
    numbers.emplace(TimeMinutesValue, duration.Minutes);
    numbers.emplace(TimeSecondsValue, duration.Seconds);
    return FormatWithTags(fmt::format("[{}{}{}]", TagPrefix_Language, TimePrefix, key), nullptr, &numbers);
}

}  // namespace

double CurrentDateTime() {
    const std::chrono::duration<double> epoch = NullDateTime.time_since_epoch();
    return Engine::Device::Current().LocalTime() - epoch.count();
}

int CurrentDateYearsAndDays() {
    using namespace std::chrono;
    const local_days today = NullDateTime + days{Engine::FloorToInt(CurrentDateTime() / SecondsPerDay)};
    const year thisYear = year_month_day{today}.year();
    const days sinceNewYear = today - local_days{thisYear / 1 / 1};
    return static_cast<int>(thisYear) * StampsPerYear + static_cast<int>(sinceNewYear.count()) + 1;
}

int GetElapsedDaysBetweenYearsAndDays(int yd1, int yd2) {
    return DayNumber(std::max(yd1, yd2)) - DayNumber(std::min(yd1, yd2));
}

std::string TimeToInDayShortString(double time, int millisecDigits) {
    const Duration d(time, millisecDigits >= 1);
    if (d.Total >= SecondsPerHour) return fmt::format("{}:{:02}:{:02}", d.Total / SecondsPerHour, d.Minutes, d.Seconds);
    if (millisecDigits < 1) return fmt::format("{}:{:02}", d.Minutes, d.Seconds);

    const int milliseconds = Engine::Clamp(Engine::RoundToInt((time - d.Total) * 1000), 0, 999);
    const int step = millisecDigits == 1 ? 100 : millisecDigits == 2 ? 10 : 1;
    return fmt::format("{}:{:02}.{:03}", d.Minutes, d.Seconds, milliseconds / step * step);
}

std::string TimeToString(double time, TimeFormats format) {
    const bool hasFraction = format == TimeFormats::Dt_HH_MM_SS_MS1;
    const Duration duration(time, hasFraction);
    switch (format) {
        case TimeFormats::Dt_HH_MM_SS:
        case TimeFormats::Dt_HH_MM_SS_MS1:
            return duration.Days == 0 ? TimeToInDayShortString(time, hasFraction ? 1 : 0)
                                      : LanguageText(UnitKey(TimeDaysText, duration.Days), duration);
        case TimeFormats::Dt_Ht_Mt_St: return LanguageText(KeyInWords(duration), duration);
    }
    return {};
}

}  // namespace Corvand::Common::Toolkit
