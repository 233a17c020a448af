/*
 * Tests the desktop window and device inside the test process itself, on an X server that belongs
 * to the fixture. xdotool plays the user from outside, while the helpers read events and begin
 * frames, as no main loop runs here to do it. A condition on the input is therefore only met by
 * calling FramesUntil, or ReadEvents and BeginFrame by hand.
 */
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/Device/DesktopDevice.h"
#include "engine/Rendering/OffscreenContext.h"
#include "tests/Support/VirtualDisplay.h"

namespace Engine {
namespace {

class DesktopDeviceTest : public testing::Test {
protected:
    DesktopDeviceTest() {
        // The window is opened by this very process, so the variables must be set before it is
        // made, replacing those of the user's own session.
        for (const auto& [name, value] : display.Environment()) setenv(name.c_str(), value.c_str(), 1);
        KeepGlDriversLoaded();
        // The window is built first, as the device is handed a reference to it.
        device.emplace(window.emplace("Test", Vec2i(200, 300)), std::filesystem::path());
    }

    bool ScreenBecomes(const Vec2i& size) {
        return Testing::WaitUntil([&] {
            device->ReadEvents();
            return device->ScreenSize() == size;
        });
    }

    /// The test window, as xdotool names it.
    std::string Window() const {
        // The window belongs to the test process, hence its own id.
        const auto found = display.Run({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(getpid())});
        return found ? found->substr(0, found->find('\n')) : "";
    }

    void Xdotool(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(display.Run(arguments)) << fmt::format("{}", fmt::join(arguments, " "));
    }

    /// Reads the window's events and begins frames until the condition holds for the input.
    bool FramesUntil(const std::function<bool(const Input&)>& condition) {
        return Testing::WaitUntil([&] {
            device->ReadEvents();
            device->Input().BeginFrame(1 / 60.0f);
            return condition(device->Input());
        });
    }

    // Members are destroyed from the last to the first: the device goes before its window, and the
    // server outlives both.
    Testing::VirtualDisplay display;
    std::optional<DesktopWindow> window;
    std::optional<DesktopDevice> device;
};

TEST_F(DesktopDeviceTest, GoesFullScreenAndBack) {
    device->SetFullScreen(true);
    EXPECT_TRUE(device->IsFullScreen());
    ASSERT_TRUE(ScreenBecomes({display.Width, display.Height}));
    EXPECT_EQ(device->Orientation(), Orientation::LandscapeLeft);

    // Asking twice must not overwrite the remembered window size: one step back still gives 200 by
    // 300.
    device->SetFullScreen(true);
    device->SetFullScreen(false);
    EXPECT_FALSE(device->IsFullScreen());
    EXPECT_TRUE(ScreenBecomes({200, 300}));
}

TEST_F(DesktopDeviceTest, TheTargetFrameRateCountsOnlyWithoutVerticalSynchronisation) {
    device->SetTargetFrameRate(25);
    // The wanted 25 frames would give 0.04 s, yet the period stays near 0.0167 s until vertical
    // synchronisation is off. A target of 0 then falls back to 1/60 s.
    EXPECT_NEAR(device->FramePeriod(), 1.0 / 60, 0.001);
    device->SetVSyncCount(0);
    EXPECT_EQ(device->FramePeriod(), 1.0 / 25);
    device->SetTargetFrameRate(0);
    EXPECT_EQ(device->FramePeriod(), 1.0 / 60);
}

TEST_F(DesktopDeviceTest, APressHeldWhileTheWindowIsHiddenEndsWithoutAReleaseAndTheNextClickCounts) {
    const std::string window = Window();
    ASSERT_FALSE(window.empty());
    Xdotool({"mousemove", "--window", window, "100", "100", "mousedown", "1"});
    ASSERT_TRUE(FramesUntil([](const Input& input) { return input.Button(0).IsHeld; }));

    // All in one call, so that the button goes up while the window is unmapped and the device
    // reads no events in between.
    Xdotool({"windowunmap", "--sync", window, "mouseup", "1", "windowmap", "--sync", window});
    bool wentUp = false;
    const auto isCanceled = [&](const Input& input) {
        // Collected over all frames, so that a release seen in an earlier frame than the
        // cancellation is not missed.
        wentUp |= input.Button(0).WentUp;
        return input.Button(0).WasCanceled;
    };
    EXPECT_TRUE(FramesUntil(isCanceled)) << "the release happened where the window could not see it";
    EXPECT_FALSE(wentUp) << "nothing may act on it as on a release";
    EXPECT_FALSE(device->Input().Button(0).IsHeld);

    Xdotool({"mousemove", "--window", window, "50", "60", "click", "1"});
    EXPECT_TRUE(FramesUntil([](const Input& input) { return input.Button(0).WentDown; }));
    // The height is 300 and rows count from the bottom: 300 - 1 - 60 = 239.
    EXPECT_EQ(device->Input().PointerPosition(), Vec2(50, 239));
}

TEST_F(DesktopDeviceTest, ThePointerIsPlacedInTheScreenAsItIsAfterAResize) {
    const std::string window = Window();
    ASSERT_FALSE(window.empty());
    const auto isAt = [](const Vec2& place) {
        return [place](const Input& input) { return input.PointerPosition() == place; };
    };
    Xdotool({"mousemove", "--window", window, "10", "10"});
    ASSERT_TRUE(FramesUntil(isAt({10, 289})));
    // Moved within the window, then resized, before the window's events are read: both are read at once.
    Xdotool({"mousemove", "--window", window, "100", "100", "windowsize", "--sync", window, "400", "600"});
    device->ReadEvents();
    device->Input().BeginFrame(1 / 60.0f);
    EXPECT_EQ(device->ScreenSize(), Vec2i(400, 600));
    // Placed by the new height, 600 - 1 - 100 = 499; the old height of 300 would have given 199.
    EXPECT_EQ(device->Input().PointerPosition(), Vec2(100, 499));
    EXPECT_TRUE(FramesUntil(isAt({100, 499}))) << "the mouse rests there";

    // Held at rest while the window grows downwards: X tells the pointer nothing, but its height from the bottom
    // changes.
    Xdotool({"windowsize", "--sync", window, "200", "300", "mousedown", "1"});
    ASSERT_TRUE(FramesUntil([](const Input& input) { return input.Button(0).IsHeld; }));
    // Back at a height of 300, the same spot is 300 - 1 - 100 = 199 from the bottom, and 499 again
    // once the height is 600.
    EXPECT_TRUE(FramesUntil(isAt({100, 199})));
    Xdotool({"windowsize", "--sync", window, "200", "600"});
    EXPECT_TRUE(FramesUntil(isAt({100, 499})));
    EXPECT_TRUE(device->Input().Button(0).IsHeld);
    Xdotool({"mouseup", "1"});
}

}  // namespace
}  // namespace Engine
