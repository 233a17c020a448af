/*
 * Loads a level and then a whole new scene from inside an object's start-up call, made outside a
 * frame, and checks that the game settles on the selector page with no level loaded.
 */
#include "tests/Support/SceneTest.h"
#include "tests/Support/StartUpCall.h"
#include "tests/ball_game/BallGameDriver.h"

namespace Zep {
namespace {

class StartUpLevelLoad : public Testing::SceneTest, public testing::WithParamInterface<const char*> {
protected:
    StartUpLevelLoad() : SceneTest("ball_game") { driver.Start(); }

    Testing::BallGameDriver driver{*this};
};

TEST_P(StartUpLevelLoad, AnotherLevelAndASceneChangeFromAStartUpCallOutsideAFrameLeaveNothingHalfDone) {
    driver.OpenLevel(1);
    ZepGame& game = driver.Game();
    ZepLevel* level = game.Level();
    Testing::StartUpCaller::Run(Scene(), GetParam(), [&] {
        game.LoadLevel(level);
        Scene().Load("Main");
    });
    EXPECT_EQ(Scene().Find("caller"), nullptr);
    driver.WaitForPage("LevelSelector");
    // The driver is asked for the game again, because the reference taken above belongs to the
    // scene that was replaced.
    EXPECT_EQ(driver.Game().Level(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Calls, StartUpLevelLoad, testing::Values("Create", "Enable"));

}  // namespace
}  // namespace Zep
