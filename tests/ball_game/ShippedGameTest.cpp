/*
 * Plays the ball game in its own scene through its pages, buttons and touches, and checks what the
 * page and the game then report. The fixture starts a driver, which opens levels, clicks widgets
 * and lets a bot play step by step. A level has to be open before Page() is used, as it takes
 * whichever page is active. The parameterised suite at the end gives the bot one run for each
 * level number.
 */
#include "ball_game/UI/LevelPage/ZepLevelFrameLayer.h"
#include "ball_game/UI/LevelPage/ZepLevelGameLayer.h"
#include "ball_game/UI/LevelPage/ZepLevelPage.h"
#include "ball_game/UI/LevelSelectorPage/LevelSelectorLayer.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/RectTransform.h"
#include "engine/Widgets/Slider.h"
#include "framework/Visuals/Sprites/LettraSprite.h"
#include "tests/Support/AllocationCounter.h"
#include "tests/Support/SceneTest.h"
#include "tests/ball_game/BallGameDriver.h"

namespace Zep {
namespace {

using Engine::Vec2;
using Engine::Vec2i;
using testing::StartsWith;
using testing::ThrowsMessage;

class ShippedGameTest : public Testing::SceneTest {
protected:
    // The driver is a member, so it is built after the SceneTest base that it is given and before
    // this body starts it.
    ShippedGameTest() : SceneTest("ball_game") { driver.Start(); }

    // The cast to a reference throws std::bad_cast if another kind of page is active, so a call at
    // the wrong moment ends the test instead of reading a wrong object.
    ZepLevelPage& Page() { return dynamic_cast<ZepLevelPage&>(*driver.Canvas().ActivePage()); }

    // The condition is asked before each step and once more after the loop, so a goal reached on
    // the last step still counts. The game is searched for a flaw after every bot step, and the
    // first one found ends the test as an exception.
    bool BotPlaysUntil(const std::function<bool()>& isDone, float seconds) {
        for (float time = 0; time < seconds && !isDone(); time += FrameSeconds) {
            driver.StepBot();
            if (const std::string flaw = Testing::FindFlaw(driver.Game()); !flaw.empty()) throw Engine::Error(flaw);
        }
        return isDone();
    }

    Testing::BallGameDriver driver{*this};
};

TEST_F(ShippedGameTest, PlayWaitsForAChoiceAndMenuLeadsBackWithoutLeavingAnythingBehind) {
    std::vector<std::size_t> objectCounts;
    // The first round sets the measure for the second: an object that a visit creates and does not
    // remove would make the second count larger.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(driver.Widget("Play").GetComponent<Engine::Button>()->IsInteractable);
        auto& selector = *driver.Widget("SelectorLayer").GetComponent<LevelSelectorLayer>();
        selector.OnPlayButtonClicked();
        // Neither number may lead off the selector page, even with Play clicked after it.
        for (const int number : {0, 11}) {
            selector.OnLevelButtonClicked(number);
            selector.OnPlayButtonClicked();
        }
        ASSERT_EQ(driver.PageName(), "LevelSelector");

        driver.OpenLevel(2);
        EXPECT_EQ(driver.Game().Level(), Page().GetObject().GetComponent<ZepLevel>());
        RunFor(3);
        driver.LeaveLevel();
        EXPECT_EQ(driver.Game().Level(), nullptr);
        RunFor(1);
        objectCounts.push_back(Scene().ObjectCount());
    }
    EXPECT_EQ(objectCounts[0], objectCounts[1]);
}

TEST_F(ShippedGameTest, RefreshRebuildsTheLevel) {
    driver.OpenLevel(1);
    const auto bases = driver.BaseCount();
    // At least four bases must be gone first, or the full count after the refresh would prove
    // nothing.
    ASSERT_TRUE(BotPlaysUntil([&] { return driver.BaseCount() < bases - 3; }, 30));
    driver.Click("Refresh");
    EXPECT_EQ(driver.BaseCount(), bases);
    EXPECT_EQ(driver.Game().GridInPlayY1(), driver.Game().GridHeight() - 0.5f);
}

TEST_F(ShippedGameTest, TheStarsCounterShowsWhatTheGameLayerReports) {
    driver.OpenLevel(1);
    const ZepLevelFrameLayer& frame = *Page().FrameLayer();
    // The first share is 1 / 4 = 0.25. The last case has a total of 0, for which no quotient
    // exists, so the slider must show 0 whatever the counter says.
    for (const auto& [counter, all, text, share] :
         {std::tuple{1, 4, "Stars: 1/ 4", 0.25f}, {3, 3, "All stars! (3)", 1.0f}, {2, 0, "No stars", 0.0f}}) {
        Page().GameLayer()->OnCollectiblesAreChanged(counter, all);
        EXPECT_EQ(frame.CollectibleCounter->Text(), text);
        EXPECT_EQ(frame.CollectibleSlider->Share(), share);
    }
}

TEST_F(ShippedGameTest, APageSaysWhichPartOfItsGameIsMissing) {
    EXPECT_THAT([&] { ComponentAt<ZepLevelPage>("Interface/Level1").Game(); },
                ThrowsMessage<Engine::Error>(StartsWith("No game layer is added/loaded! Page")));
    driver.OpenLevel(1);
    Page().GameLayer()->Game = nullptr;
    EXPECT_THAT([&] { Page().Game(); },
                ThrowsMessage<Engine::Error>(StartsWith("No game is defined in game layer! Layer")));
    driver.Click("Refresh");  // Without a game there is nothing to restart, and nothing to complain about.
}

TEST_F(ShippedGameTest, TheLevelFitsAndThePointerSteersOnEveryScreenAfterAResize) {
    driver.OpenLevel(8);
    const ZepGame& game = driver.Game();
    for (const Vec2i& screen : {Vec2i(540, 960), {1080, 2400}, {768, 1024}, {1920, 1080}}) {
        SCOPED_TRACE(Engine::ToString(Vec2(screen)));
        Device().SetScreenSize(screen);
        Step(2);
        const Engine::Rect container = driver.RectOf("Container");
        const Vec2 corner = driver.PixelOfPlace({game.GridInPlayX0(), game.GridInPlayY1()});
        EXPECT_LT(glm::distance(corner, {container.X, container.YMax()}), 0.5f);
        EXPECT_NEAR(container.Center().x, screen.x / 2.0f, 0.5f);
        EXPECT_NEAR(game.GridInPlayHeightReal(), game.GridInPlayHeight(), 0.01f);

        // A finger at three quarters of the window, and then a lifted one, which leaves the target alone.
        Device().Input().BeginTouch(0, container.Min() + container.Size() * 0.75f);
        Step();
        // The finger lifts at (0, 0), far from where it touched, so a target that followed the
        // release would end up elsewhere.
        Device().Input().EndTouch(0, {0, 0});
        RunFor(4);
        const float middle = game.GridWidth() / 2.0f;
        // The finger's place is stretched by 1.4 about the middle of the grid. With a window from
        // 0 to 10 in a grid 10 wide, three quarters is 7.5, which is 2.5 from the middle, so the
        // target is 5 + 2.5 * 1.4 = 8.5.
        const float target = middle + (game.GridInPlayX0() + 0.75f * game.GridInPlayWidth() - middle) * 1.4f;
        EXPECT_NEAR(game.Player()->TopPos.x, target, 0.01f);
        EXPECT_NEAR(game.Player()->GridPos.x, target, 0.5f);
        driver.Click("Refresh");
    }
}

// The camera shows the play window's top corners at the turned container's.
TEST_F(ShippedGameTest, TheLevelTurnsAndFitsWithATurnedContainer) {
    driver.OpenLevel(8);
    const ZepGame& game = driver.Game();
    Engine::Transform& container = driver.Widget("Container").GetTransform();
    for (const float degrees : {0.0f, 30.0f, 90.0f, 180.0f}) {
        container.SetLocalRotation(glm::angleAxis(glm::radians(degrees), Engine::Vec3(0, 0, 1)));
        Step(2);
        // Corners 1 and 2 are the top left and top right in the container's own frame and turn
        // with it, so at 180 degrees the level's top left belongs at the container's lower right
        // on the screen.
        const auto corners = driver.Widget("Container").GetComponent<Engine::RectTransform>()->WorldCorners();
        const float left = game.GridInPlayX0();
        const float right = left + game.GridInPlayWidth();
        EXPECT_LT(glm::distance(driver.PixelOfPlace({left, game.GridInPlayY1()}), driver.PixelOf(corners[1])), 0.5f)
            << degrees;
        EXPECT_LT(glm::distance(driver.PixelOfPlace({right, game.GridInPlayY1()}), driver.PixelOf(corners[2])), 0.5f)
            << degrees;
        EXPECT_NEAR(game.GridInPlayHeightReal(), game.GridInPlayHeight(), 0.01f) << degrees;
    }
}

TEST_F(ShippedGameTest, AClearedLevelLeavesTheBallBouncingOnTheGroundAndFlightAllocatesNothing) {
    driver.OpenLevel(1);
    ASSERT_TRUE(BotPlaysUntil([&] { return driver.BaseCount() == 0; }, 120));
    RunFor(30);
    const ZepPlayer& ball = *driver.Game().Player();
    // Waiting for a fall and then for a rise stops just after a bounce, when the ball's underside,
    // its centre less its radius, is still close to the ground's height of 1.
    ASSERT_TRUE(RunUntil([&] { return ball.GridSpeedY < 0; }) && RunUntil([&] { return ball.GridSpeedY > 0; }));
    EXPECT_NEAR(ball.GridPos.y - ball.Radius, 1, 0.02f);

    // These steps take the ball clear of the bounce before the counter exists, so that only the
    // ten steps after it are counted.
    Step(5);
    const Testing::AllocationCounter allocations;
    Step(10);
    EXPECT_EQ(allocations.Count(), 0);
}

class ShippedLevelTest : public ShippedGameTest, public testing::WithParamInterface<int> {};

TEST_P(ShippedLevelTest, ASimpleBotClearsIt) {
    driver.OpenLevel(GetParam());
    const ZepGame& game = driver.Game();
    // The bottom of the first window must not lie below the lowest place that a window's bottom
    // may take.
    EXPECT_GE(game.GridInPlayY1() - game.GridInPlayHeightReal(), game.GridInPlayLowestY0) << "the map is too low";
    const auto bases = driver.BaseCount();
    EXPECT_TRUE(BotPlaysUntil([&] { return driver.BaseCount() == 0; }, 300)) << driver.BaseCount() << " of " << bases;
}

// The end of testing::Range is exclusive, hence the + 1 that brings in the last level.
INSTANTIATE_TEST_SUITE_P(All, ShippedLevelTest, testing::Range(1, Testing::BallGameDriver::LevelCount + 1));

}  // namespace
}  // namespace Zep
