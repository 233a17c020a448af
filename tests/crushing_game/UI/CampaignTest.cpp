/*
 * Plays stored lines of play through the real screens, by taps at pixel positions, and checks the
 * pages, scores and reports that follow. Each test launches at a level, waits for control of it,
 * replays a "solution" or "careless" play and then looks at the result page.
 */
#include <algorithm>

#include <fmt/format.h>

#include "tests/crushing_game/Levels/Play.h"
#include "tests/crushing_game/UI/GameFixture.h"

namespace Tav {
namespace {

class Campaign : public GameFixture {
protected:
    /// Closes any advertisement on the way.
    bool AwaitControlOf(int level) {
        // The condition acts as well as asks: an advertisement between two levels would otherwise
        // hold up the next one until the wait runs out.
        return RunUntil([&] {
            if (Device().Advertising().IsShowing()) Device().Advertising().Close();
            return Game().Level() == Game().GetLevel(level) && Game().IsControlEnabled();
        });
    }

    void PlayStored(int level, std::string_view kind) {
        PlayStoredUntilDecided(level, kind);
        RunFor(1.5f);
    }

    // Returns as soon as control is lost, so balls may still be flying. An ASSERT in here leaves
    // only this helper, and the calling test runs on.
    void PlayStoredUntilDecided(int level, std::string_view kind) {
        const Testing::Play play = Testing::Play::Stored(level, kind).value();
        const double start = Scene().Time().Elapsed;
        for (const Testing::Play::TimedTap& tap : play.Taps) {
            // Each wait is measured from the common start, so time spent in tapping does not add
            // up. With a start at 10 s, a tap at 2.5 s and the clock at 11 s, it runs 1.5 s.
            RunFor(static_cast<float>(start + tap.Time - Scene().Time().Elapsed));
            // Control goes when the level is decided, and the taps left over are dropped.
            if (!Game().IsControlEnabled()) break;
            const TavCrushItem* block = Testing::LevelRun::FindBlock(Game(), tap.Block);
            ASSERT_TRUE(block) << tap.Block;
            Tap(Testing::LevelRun::TapPoint(*block).value());
        }
        ASSERT_TRUE(RunUntil([&] { return !Game().IsControlEnabled(); }, 20));
    }

    // Crushed blocks can still be among the items, so they are left out by their state and not by
    // their absence.
    long WholeBlocks() {
        return std::ranges::count_if(Game().Items(), [](const TavItem* item) {
            const auto* block = dynamic_cast<const TavCrushItem*>(item);
            return block && !block->IsCrushed();
        });
    }
};

TEST_F(Campaign, EveryLevelIsPerfectThroughItsOwnPageAndTheLastLeadsBackToTheFirst) {
    LaunchAt("Level1");
    // Ends at the first number without a level. By then Next has been pressed on the last page
    // too, which the wait for level 1 below relies on.
    for (int level = 1; Game().GetLevel(level); ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(AwaitControlOf(level));
        EXPECT_EQ(TextOf("Number"), fmt::format("Level {}", level));
        EXPECT_EQ(Game().ItemGetFirstCrush()->GetObject().Name(),
                  Testing::Play::Stored(level, "solution")->Taps[0].Block)
            << "a player who resumes here gets the hint";
        PlayStored(level, "solution");
        ASSERT_TRUE(Shown("Perfect"));
        Press("Next");
    }
    ASSERT_TRUE(AwaitControlOf(1));
    EXPECT_EQ(TavGlobals::Singleton()->LastUserPrefs()->NextLoop(), 2);
}

// Level7's solution wins with its last ball still in the air.
TEST_F(Campaign, ABallThatLandsAfterTheResultCrushesButScoresNothing) {
    LaunchAt("Level7");
    ASSERT_TRUE(AwaitControlOf(7));
    PlayStoredUntilDecided(7, "solution");
    const long wholeAtTheResult = WholeBlocks();
    RunFor(1.5f);
    // Guards the premise: if no block broke after the result, the unchanged score below would
    // prove nothing.
    ASSERT_LT(WholeBlocks(), wholeAtTheResult) << "a late ball";

    ASSERT_TRUE(Shown("Perfect"));
    // Taken after the late crush, so a score that still grew would differ from the one shown on
    // the result page.
    const std::string score = std::to_string(Game().Score());
    EXPECT_EQ(TextOf("ReadyScore"), score);
    EXPECT_EQ(TextOf("Score"), score);
    EXPECT_THAT(Progress(), testing::Contains("Complete user0107 " + score));
    EXPECT_THAT(Lines, testing::Contains(testing::HasSubstr("LogLevelReady( 107, " + score + " )")));

    Press("Replay");
    ASSERT_TRUE(AwaitControlOf(7));
    CrushBlock();
    EXPECT_GT(Game().Score(), 0) << "a new try scores again";
}

TEST_F(Campaign, CarelessPlayShowsFailedOrReadyAndAReplayCanStillBePerfect) {
    // LaunchAt restarts the game in each round, so no result carries over to the next level.
    for (const auto& [level, result] : {std::pair(5, "Failed"), std::pair(19, "Failed"), std::pair(21, "Ready")}) {
        SCOPED_TRACE(level);
        LaunchAt(fmt::format("Level{}", level));
        ASSERT_TRUE(AwaitControlOf(level));
        PlayStored(level, "careless");
        EXPECT_TRUE(Shown(result));

        Press("Replay");
        ASSERT_TRUE(AwaitControlOf(level));
        PlayStored(level, "solution");
        EXPECT_TRUE(Shown("Perfect"));
    }
}

}  // namespace
}  // namespace Tav
