/*
 * A random list is checked through its saved state of four numbers, the seed followed by three
 * cursors, and through the sets of values that many draws produce. Saving and loading that state
 * must continue a sequence exactly, and unreadable or extreme input must still leave cursors
 * within range.
 */
#include <climits>
#include <set>

#include "framework/Common/Globals.h"
#include "framework/Common/MinMaxRange.h"
#include "framework/Common/MinMaxRangeAttribute.h"
#include "framework/Common/RandomList.h"
#include "tests/Support/SceneTest.h"

namespace {

using namespace Corvand::Common;
using testing::ElementsAre;

class RandomLists : public Testing::SceneTest {
protected:
    template <class Draw>
    static auto Outcomes(Draw draw) {
        // The set is sorted, so callers can read the lowest and highest draw from its ends. With
        // five equally likely values, 500 draws practically never miss one.
        std::set<decltype(draw())> seen;
        for (int i = 0; i < 500; ++i) seen.insert(draw());
        return seen;
    }

    RandomList& List = Create<RandomList>();
};

TEST_F(RandomLists, TheSeedComesFromTheSettingOrTheDevice) {
    List.SeedDefault = 42;
    List.ResetRandom();
    EXPECT_EQ(List.SaveStateInts()[0], 42);

    // A seed of 0 means none is set, so it is derived from the device's ID and kept below the
    // limit.
    List.SeedDefault = 0;
    List.SeedLimitByDeviceID = 1000;
    Device().SetUniqueId("AB");
    List.ResetRandom();
    EXPECT_EQ(List.SaveStateInts()[0], 560);

    // Here both the product and the sum overflow 32 bits.
    List.SeedDefault = INT_MAX;
    Globals::RandomSeedOffsetByDeviceID() = 5;
    List.ResetRandom();
    EXPECT_EQ(List.SaveStateInts()[0], -208);
}

TEST_F(RandomLists, ASavedStateContinuesTheSequence) {
    List.RangeScramble(50, 2);
    // Both forms are saved before the next draw, because drawing moves the state on.
    const std::string text = List.SaveStateString();
    const auto numbers = List.SaveStateInts();
    const std::vector<int> expected = List.RangeScramble(50, 3);

    RandomList& other = Create<RandomList>();
    other.LoadState(text);
    EXPECT_EQ(other.RangeScramble(50, 3), expected);
    other.LoadState(numbers);
    EXPECT_EQ(other.RangeScramble(50, 3), expected);
}

TEST_F(RandomLists, BadStatesAreReadAsFarAsTheyGoAndCursorsAreClamped) {
    List.LoadState("42,1,2");
    const auto scattered = List.SaveStateInts();
    // Reading stops at the first part that is not a number, so these two texts change nothing. In
    // the text "42,-5,99999,x" further down, only the last cursor keeps its old value.
    List.LoadState("x,1,2,3");
    List.LoadState(",");
    EXPECT_EQ(List.SaveStateInts(), scattered);

    List.LoadState("42,-5,99999,x");
    EXPECT_THAT(List.SaveStateInts(), ElementsAre(42, 0, 9999, scattered[3]));

    List.ValuesNumber = 50;
    List.LoadState(std::array{7, INT_MIN, INT_MAX, 90});
    // With this ValuesNumber the highest cursor is 99, so INT_MAX is cut to it and 90 stays.
    EXPECT_EQ(List.SaveStateString(), "7,0,99,90");
    List.Range();
    // A draw moves each cursor on and wraps it at 100, taking 99 to 6 and 90 to 13.
    EXPECT_EQ(List.SaveStateString(), "7,1,6,13");
}

TEST_F(RandomLists, DrawsCoverTheirRangeAndNoMore) {
    EXPECT_THAT(Outcomes([&] { return List.Range(-2, 2); }), ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(List.Range(3, 3), 3);
    // The width of this range does not fit into an int, so computing it as one would overflow.
    EXPECT_GT(Outcomes([&] { return List.Range(INT_MIN, INT_MAX); }).size(), 400u);
    EXPECT_THAT(Outcomes([&] { return List.Range(std::vector{4, 8}, 0); }), ElementsAre(4, 8));
    EXPECT_EQ(List.Range(std::vector<int>(), 7), 7);
    EXPECT_EQ(Outcomes([&] { return List.RangeEnum<Globals::Platforms>(); }).size(), 5u);

    const auto around = Outcomes([&] { return List.RangeAround(5, 2, 4, 100); });
    // 5 plus or minus 2 reaches down to 3, but the lower limit of 4 cuts it off. The upper end
    // stays just under 7.
    EXPECT_EQ(*around.begin(), 4);
    EXPECT_NEAR(*around.rbegin(), 6.95f, 0.05f);
}

TEST_F(RandomLists, RangeDifferentAvoidsBothValuesInEitherOrder) {
    const std::tuple<int, int, std::set<int>> cases[] = {
        {1, 3, {0, 2, 4}}, {3, 1, {0, 2, 4}}, {2, 1, {0, 3, 4}}, {2, 2, {0, 1, 3, 4}}, {9, 0, {1, 2, 3, 4}}};
    for (const auto& [ex1, ex2, expected] : cases) {
        // The values are copied under new names because a C++17 lambda cannot capture structured
        // bindings directly.
        EXPECT_EQ(Outcomes([&, a = ex1, b = ex2] { return List.RangeDifferent(0, 5, a, b); }), expected);
    }
    // Nothing is left to choose from, so the lower bound is returned even though it is excluded.
    EXPECT_EQ(List.RangeDifferent(0, 2, 0, 1), 0);
    EXPECT_EQ(List.RangeDifferent(0, 2, 0, 0), 1);
}

// No awake hook has run on this object, so the first draw has to prepare the list itself.
TEST_F(RandomLists, AListThatWasNeverActiveCanDraw) {
    Engine::SceneObject& object = Scene().CreateObject("");
    object.SetActive(false);
    EXPECT_LE(object.AddComponent<RandomList>().Range(), 1);
}

TEST_F(RandomLists, MinMaxRanges) {
    const MinMaxRange range(2, 6);
    EXPECT_EQ(range.GetValue(1.5f), 6);
    EXPECT_EQ(range.GetValue(0.25f), 3);
    // Without a list to draw from, the middle of the range is returned.
    EXPECT_EQ(range.GetValue(nullptr), 4);
    EXPECT_THAT(Outcomes([&] { return static_cast<int>(range.GetValue(&List)); }), ElementsAre(2, 3, 4, 5));

    EXPECT_EQ((MinMaxRangeAttribute{0, 5, 1}.GetPower(2)), 6);
    EXPECT_EQ((MinMaxRangeAttribute{0, 5, 1}.GetSource(6)), 2);
    // Both 2 and -3 give 6 when added to their own square. The attribute's range decides which one
    // is returned.
    EXPECT_EQ((MinMaxRangeAttribute{-5, 0, 1}.GetSource(6)), -3);
}

}  // namespace
