/*
 * Launches the game into play, then loads level 2 and the Main scene from a start-up call outside
 * a frame, once from Create and once from Enable, and expects Main without the caller, fit to run
 * on.
 */
#include "tests/Support/StartUpCall.h"
#include "tests/crushing_game/GameRun.h"

namespace Tav {
namespace {

class StartUpLevelLoad : public testing::TestWithParam<const char*> {};

TEST_P(StartUpLevelLoad, AnotherLevelAndASceneChangeFromAStartUpCallOutsideAFrameLeaveNothingHalfDone) {
    GameRun run;
    run.LaunchIntoPlay();
    TavGame& game = run.Game();
    Testing::StartUpCaller::Run(run.Scene(), GetParam(), [&] {
        game.LoadLevel(game.GetLevel(2));
        run.Scene().Load("Main");
    });
    EXPECT_EQ(run.Scene().Find("caller"), nullptr);
    EXPECT_EQ(run.Scene().Name(), "Main");
    run.RunFor(1);
}

INSTANTIATE_TEST_SUITE_P(Calls, StartUpLevelLoad, testing::Values("Create", "Enable"));

}  // namespace
}  // namespace Tav
