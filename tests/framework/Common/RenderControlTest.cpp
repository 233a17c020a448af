/*
 * A component forwards its creation and frames to a render control, and the tests read the frame
 * rate and vertical sync it sets on the device as time passes. They cover battery saving, maximum
 * performance, and the debug switch that blocks both but leaves camera drawing under control.
 */
#include "engine/Rendering/Camera.h"
#include "framework/Common/RenderControl.h"
#include "tests/framework/Common/GlobalsFixture.h"

namespace {

using namespace Corvand::Common;

struct SteppedControl : Engine::Component, RenderControl {
    void OnCreate() override { LoadRenderControl(); }
    void OnFrame(float) override { UpdateRenderControl(); }
};

class FrameRates : public Testing::GlobalsFixture {
protected:
    std::pair<int, int> RateAndVSync() { return {Device().TargetFrameRate(), Device().VSyncCount()}; }
    // Gives the rate at the end of the span, not an average over it.
    int RateAfter(float seconds) {
        RunFor(seconds);
        return Device().TargetFrameRate();
    }
};

TEST_F(FrameRates, SavingWaitsAndThenLowersTheRateGradually) {
    auto& control = Create<SteppedControl>();
    control.StartBatterySaving();
    EXPECT_EQ(RateAndVSync(), std::pair(60, 0));
    // Saving holds 60 for the first second and then falls to 10 during the next one.
    EXPECT_EQ(RateAfter(0.95f), 60);
    EXPECT_NEAR(RateAfter(0.55f), 30, 2);
    EXPECT_EQ(RateAfter(0.5f), 10);

    // A negative time skips the gradual fall, so the rate drops as soon as saving resumes.
    control.BatterySavingTargetingTime = -1;
    control.SuspendBatterySaving(2);
    // A shorter suspension must not cut the running one short, so 60 still holds after 1.9
    // seconds.
    control.SuspendBatterySaving(0.1f);
    EXPECT_EQ(RateAfter(1.9f), 60);
    EXPECT_EQ(RateAfter(0.15f), 10);

    // Unlike a suspension, a pause has no end of its own and lasts until it is lifted.
    control.PauseBatterySaving();
    EXPECT_EQ(RateAfter(3), 60);
    control.UnpauseBatterySaving();
    EXPECT_EQ(RateAfter(1.1f), 10);

    control.StopBatterySaving();
    EXPECT_EQ(RateAndVSync(), std::pair(60, 1));
}

TEST_F(FrameRates, MaxPerformanceEndsSavingAndGoesBackToWhatWasStored) {
    Device().SetVSyncCount(2);
    auto& control = Create<SteppedControl>();
    control.MaxPerformanceFrameRate = 120.9f;
    control.StartBatterySaving();
    control.StartMaxPerformance();
    // The fraction of 120.9 is dropped. After 3 seconds saving would have reached 10, so it has
    // really ended.
    EXPECT_EQ(RateAfter(3), 120);
    control.StopMaxPerformance();
    // The stored vertical sync count of 2 comes back, and the rate is 60 / 2 = 30.
    EXPECT_EQ(RateAndVSync(), std::pair(30, 2));

    control.BatterySavingIsEnabled = false;
    control.StartBatterySaving();
    EXPECT_EQ(RateAfter(3), 30);
}

TEST_F(FrameRates, TheDebugSwitchStopsEveryRateAndTheSingletonsDrawingControlToo) {
    const auto before = RateAndVSync();
    auto& camera = Create<Engine::Camera>();
    camera.CullingMask = {6};
    Globals& globals = AddGlobals("{ xNoFrameRates: true }");
    auto& control = Create<SteppedControl>();
    control.StartBatterySaving();
    control.StartMaxPerformance();
    globals.StopRender();
    EXPECT_EQ(RateAndVSync(), before);
    // With the switch set, stopping the singleton's drawing leaves the camera's mask as it was.
    EXPECT_EQ(camera.CullingMask.Bits, 6u);

    // A control other than the singleton still works on the camera. It clears the mask, and
    // StartRender brings back the earlier mask and clear mode.
    control.RenderOnce();
    EXPECT_EQ(std::pair(camera.Clear, camera.CullingMask.Bits), std::pair(Engine::ClearMode::Nothing, 0u));
    control.StartRender();
    EXPECT_EQ(std::pair(camera.Clear, camera.CullingMask.Bits), std::pair(Engine::ClearMode::Skybox, 6u));
}

}  // namespace
