/*
 * Tests the level page in play: its verdict, menu, replay, ball bar and its behaviour under an
 * advertisement. The fixture's constructor brings Level1 to its first tap, and EndHint takes a
 * test on to ordinary play. Tests that need to catch a state in passing use Tap, since Press also
 * lets half a second go by.
 */
#include <algorithm>

#include "crushing_game/UI/LevelPage/TavLevelFrameLayer.h"
#include "crushing_game/UI/LevelPage/TavLevelGameLayer.h"
#include "engine/Widgets/CanvasImage.h"
#include "engine/Widgets/Toggle.h"
#include "framework/Common/SDKService.h"
#include "tests/Support/AllocationCounter.h"
#include "tests/crushing_game/UI/GameFixture.h"

namespace Tav {
namespace {

class LevelPageTest : public GameFixture {
protected:
    LevelPageTest() { LaunchIntoPlay(); }

    // The crush is what moves the page from FirstTap to Play, so the level no longer has all its
    // blocks afterwards.
    void EndHint() {
        CrushBlock();
        AwaitAction(Actions::Play);
    }

    int ShownBalls() {
        return std::ranges::count_if(Page().FrameLayer()->CrusherBallImages,
                                     [](const Engine::CanvasImage* image) { return image->GetObject().IsActive(); });
    }

    bool IsSwitchOn(std::string_view name) { return Shown(name)->GetComponent<Engine::Toggle>()->IsOn; }
};

TEST_F(LevelPageTest, JudgesTheLevelByTheReportedCounts) {
    // A null headline means undecided: of 3 targets 3 are still valid but only 2 ready, so play
    // goes on. With one lost and the other 2 ready the level is won, but not perfect.
    const struct {
        int All, Valid, Ready;
        const char* Headline;
    } cases[] = {{3, 3, 2, nullptr}, {3, 2, 2, "Ready"}, {3, 3, 3, "Perfect"}, {3, 0, 0, "Failed"}};
    EndHint();
    for (const auto& [all, valid, ready, headline] : cases) {
        Page().GameLayer()->OnTargetIsRefreshing(all, valid, ready);
        // Judges the reported counts at once, with no step of the game between the report and the
        // checks.
        Page().ProcessAction(0);
        for (const std::string_view name : {"Ready", "Perfect", "Failed"}) {
            // The null check comes first, because a string_view must not be compared with a null
            // pointer.
            EXPECT_EQ(Shown(name) != nullptr, headline && name == headline) << name << ' ' << valid << ' ' << ready;
        }
        EXPECT_EQ(Game().IsControlEnabled(), !headline);
        Press("Replay");
        AwaitAction(Actions::Play);
    }
}

TEST_F(LevelPageTest, ALastTargetLostWhileTheMenuIsOpenFailsTheLevel) {
    EndHint();
    Press("Menu");
    RemoveTargets();
    RunFor(1);
    // The loss is held back while the menu is open. Closing the menu brings the verdict.
    EXPECT_EQ(Page().Action(), Actions::Menu);
    Press("Cancel");
    EXPECT_EQ(Page().Action(), Actions::Failed);

    // The menu also opens over the result.
    Press("Menu");
    Press("OK");
    EXPECT_FALSE(Shown("OK"));
    EXPECT_TRUE(Shown("ReplayBig"));
}

TEST_F(LevelPageTest, AReplayPressedUnderAnOpeningMenuIsDropped) {
    EndHint();
    RemoveTargets();
    AwaitAction(Actions::Failed);
    // A bare tap, so the menu is still opening when ReplayBig is pressed. Press would have let it
    // open first.
    Tap(PixelsOf(*Shown("Menu")).Center());
    Press("ReplayBig");
    EXPECT_EQ(Page().Action(), Actions::Failed);

    // Once the menu is closed the same button works, so the earlier press was dropped for the menu
    // alone.
    Press("OK");
    Press("ReplayBig");
    AwaitAction(Actions::Play);
}

TEST_F(LevelPageTest, AReplayRebuildsTheLevelWhileTheScreenIsCovered) {
    EndHint();
    // The handle shows whether this very block still exists, even after the level has been
    // rebuilt.
    const Engine::Handle<TavCrushItem> oldBlock = Game().ItemGetFirstCrush();
    Press("Replay");
    EXPECT_FALSE(Game().IsControlEnabled());
    RunFor(0.2f);
    EXPECT_TRUE(oldBlock) << "a quarter second to cover the screen, and half a second more";
    // Press has already run 0.5 s. The first check falls at 0.7 s, just before the change at 0.75
    // s, and this one at 0.85 s, just after it.
    RunFor(0.15f);
    EXPECT_FALSE(oldBlock);
    EXPECT_EQ(Page().Action(), Actions::ReplayReloadLevel);
    AwaitAction(Actions::Play);
    EXPECT_EQ(TextOf("Score"), "0");
}

TEST_F(LevelPageTest, TheBarShowsEveryBallOfTheStock) {
    const int stock = Game().Level()->Definition->CrusherStockNumber;
    EXPECT_EQ(ShownBalls(), stock);
    // Not CrushBlock, which would wait for the hit and might miss the moment when a ball is
    // lacking.
    Tap(PixelOf(*Game().ItemGetFirstCrush()));
    EXPECT_EQ(ShownBalls(), stock - 1);
    RunFor(1);
    EXPECT_EQ(ShownBalls(), stock);

    // The result screens keep it, as it refills after the last throw.
    EndHint();
    Tap(PixelOf(*Game().ItemGetFirstCrush()));
    // Comes right after the throw, so the level is lost while the bar is still one ball short.
    RemoveTargets();
    AwaitAction(Actions::Failed);
    EXPECT_EQ(ShownBalls(), stock);
}

TEST_F(LevelPageTest, TheMenuAppliesItsSwitchesOnOKAndDropsThemOnCancel) {
    EXPECT_FALSE(Prefs().IsFullscreen());
    Press("Menu");
    EXPECT_FALSE(Device().IsFullScreen() || IsSwitchOn("Fullscreen") || Game().IsControlEnabled());
    Press("Fullscreen");
    Press("Tutorials");
    // Cancel drops both switches: the screen keeps its mode, and the hint that Tutorials would
    // have ended is back.
    Press("Cancel");
    EXPECT_FALSE(Device().IsFullScreen() || Prefs().IsFullscreen());
    EXPECT_TRUE(Shown("Hint") && Game().IsControlEnabled());

    Press("Menu");
    Press("Fullscreen");
    Press("Tutorials");
    Press("OK");
    EXPECT_TRUE(Device().IsFullScreen());
    EXPECT_FALSE(Shown("Hint"));

    // The new start has only the saved preferences to go by. With tutorials off the page still
    // passes through FirstTap, which this launch waits for, but shows no hand.
    LaunchIntoPlay();
    EXPECT_TRUE(Device().IsFullScreen());
    EXPECT_FALSE(Shown("Hint"));
}

TEST_F(LevelPageTest, TheMenuFollowsAScreenThatChangesOrRefusesItsMode) {
    // Changed outside the menu, so the switch must follow the device and not the stored
    // preference.
    Device().SetFullScreen(true);
    Press("Menu");
    EXPECT_TRUE(Device().IsFullScreen() && IsSwitchOn("Fullscreen"));
    Press("Fullscreen");
    Press("OK");

    // From here the device refuses full screen, and the preference must record the mode it really
    // has, not the one asked for.
    Device().SetFullScreenAllowed(false);
    Press("Menu");
    Press("Fullscreen");
    Press("OK");
    EXPECT_FALSE(Prefs().IsFullscreen());
}

TEST_F(LevelPageTest, AnAdvertisementDuringPlayLetsNoTapThrough) {
    ASSERT_TRUE(Game().Service->ShowInterstitial());
    Step(2);
    const Engine::Handle<TavCrushItem> block = Game().ItemGetFirstCrush();
    Tap(PixelOf(*block));
    // As long as CrushBlock gives a ball to break its block, so a tap that got through would show
    // by now.
    RunFor(2);
    EXPECT_FALSE(Device().Advertising().IsShowing());
    EXPECT_TRUE(block);
}

TEST_F(LevelPageTest, SteppingThePageInPlayAllocatesNothing) {
    EndHint();
    // Created only after the hint is over, so the work of launching and crushing is not counted.
    const Testing::AllocationCounter allocations;
    Canvas().UpdatePages();
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(LevelPageTest, APageWithoutALevelSaysSo) {
    auto& page = ComponentAt<TavLevelPage>("Interface/Level2");
    // Level2 has not been opened yet, so it has no game layer to give.
    EXPECT_THAT([&] { page.Game(); },
                testing::ThrowsMessage<Engine::Error>(testing::StartsWith("No game layer is added/loaded! Page")));
    page.LevelIndex = 99;
    Canvas().OpenPage("Level2");
    ASSERT_TRUE(RunUntil([&] { return page.Status() == TavLevelPage::Opening; }));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No level defined:99")));
}

}  // namespace
}  // namespace Tav
