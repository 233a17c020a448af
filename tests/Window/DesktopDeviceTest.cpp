#include <gmock/gmock.h>

#include "engine/Device/DesktopDevice.h"
#include "engine/Rendering/OffscreenContext.h"
#include "tests/Support/VirtualDisplay.h"

namespace Engine {
namespace {

class DesktopDeviceTest : public testing::Test {
protected:
    DesktopDeviceTest() {
        for (const auto& [name, value] : display.Environment()) setenv(name.c_str(), value.c_str(), 1);
        KeepGlDriversLoaded();
        device.emplace(window.emplace("Test", Vec2i(200, 300)), std::filesystem::path());
    }

    bool ScreenBecomes(const Vec2i& size) {
        return Testing::WaitUntil([&] {
            device->ReadEvents();
            return device->ScreenSize() == size;
        });
    }

    Testing::VirtualDisplay display;
    std::optional<DesktopWindow> window;
    std::optional<DesktopDevice> device;
};

TEST_F(DesktopDeviceTest, GoesFullScreenAndBack) {
    device->SetFullScreen(true);
    EXPECT_TRUE(device->IsFullScreen());
    ASSERT_TRUE(ScreenBecomes({display.Width, display.Height}));
    EXPECT_EQ(device->Orientation(), Orientation::LandscapeLeft);

    device->SetFullScreen(true);
    device->SetFullScreen(false);
    EXPECT_FALSE(device->IsFullScreen());
    EXPECT_TRUE(ScreenBecomes({200, 300}));
}

TEST_F(DesktopDeviceTest, TheTargetFrameRateCountsOnlyWithoutVerticalSynchronisation) {
    device->SetTargetFrameRate(25);
    EXPECT_NEAR(device->FramePeriod(), 1.0 / 60, 0.001);
    device->SetVSyncCount(0);
    EXPECT_EQ(device->FramePeriod(), 1.0 / 25);
    device->SetTargetFrameRate(0);
    EXPECT_EQ(device->FramePeriod(), 1.0 / 60);
}

}  // namespace
}  // namespace Engine
