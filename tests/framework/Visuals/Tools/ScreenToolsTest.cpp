/*
 * Checks colour conversion by hue, saturation and brightness, the world rectangle of a surface,
 * anchors that follow the safe area, and two frame rate displays. The colour tests are plain
 * arithmetic. The others build a small scene from text, change the simulated device or the frame
 * length, advance the scene and read the components back. What a component should see at its start
 * has to be set on the device before the scene is built.
 */
#include <fmt/format.h>

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Texture.h"
#include "engine/Text/TextMesh.h"
#include "engine/Widgets/RectTransform.h"
#include "framework/Visuals/Tools/HSBColor.h"
#include "framework/Visuals/Tools/RectSurface.h"
#include "framework/Visuals/Tools/SafeRectHelper.h"
#include "tests/Support/Drawing.h"
#include "tests/framework/Visuals/CameraSceneTest.h"

namespace Corvand::Common {
namespace {

using namespace Testing;
using Engine::Color;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::StartsWith;

Engine::Vec4 Parts(const HSBColor& color) {
    return {color.h, color.s, color.b, color.a};
}

TEST(HSBColorTest, ConvertsBothWays) {
    EXPECT_THAT(Parts(HSBColor(Color{0, 0.5f, 0, 0.3f})), IsNear(1.0f / 3, 1, 0.5f, 0.3f));
    // Red is the largest part and blue exceeds green, so the hue comes out as -1/12 and wraps to
    // 11/12.
    EXPECT_THAT(Parts(HSBColor(Color{1, 0.5f, 0.75f})), IsNear(11.0f / 12, 0.5f, 1, 1));
    EXPECT_THAT(HSBColor(1.1f, 1, 1).ToColor().ToVec4(), IsNear(0, 0, 0, 1));
    EXPECT_THAT(HSBColor(-0.1f, 1, 1).ToColor().ToVec4(), IsNear(1, 0, 0, 1));
    for (int i = 0; i < 64; ++i) {
        // Each pair of bits in i picks one channel from 0, 1/3, 2/3 and 1, which covers all 64
        // mixtures: 27 gives 1, 2/3, 1/3.
        const Color color{(i & 3) / 3.0f, (i >> 2 & 3) / 3.0f, (i >> 4) / 3.0f};
        EXPECT_THAT(HSBColor(color).ToColor().ToVec4(), IsNearVector(color.ToVec4()));
    }
}

TEST(HSBColorTest, BlendsTheShortWayAndBorrowsMissingHues) {
    // From 0.9 to 0.1 it is only 0.2 across the end of the circle; three quarters of that lead to
    // 1.05, which wraps to 0.05.
    EXPECT_THAT(Parts(HSBColor::Lerp({0.9f, 1, 1}, {0.1f, 0.2f, 0.6f, 0}, 0.75f)), IsNear(0.05f, 0.4f, 0.7f, 0.25f));
    EXPECT_THAT(Parts(HSBColor::Lerp({0.1f, 1, 1}, {0.9f, 1, 1}, 7)), IsNear(0.9f, 1, 1, 1));
    // Black has neither hue nor saturation of its own, so both come from the other colour. Grey,
    // in the next case, borrows only the hue.
    EXPECT_THAT(Parts(HSBColor::Lerp({0.1f, 0.2f, 0}, {0.6f, 1, 1}, 0.5f)), IsNear(0.6f, 1, 0.5f, 1));
    EXPECT_THAT(Parts(HSBColor::Lerp({0.6f, 1, 1}, {0.1f, 0, 1}, 0.5f)), IsNear(0.6f, 0.5f, 1, 1));
    EXPECT_TRUE(Engine::IsFinite(Parts(HSBColor::Lerp({Engine::Infinity, 1, 1}, {0, 1, 1}, 0.5f))));
    EXPECT_THAT(Parts(HSBColor::Add({0.7f, 0.4f, 0.9f, 0}, {0.6f, 0.5f, 0.75f})), IsNear(0.3f, 0.4f, 1, 1));
    // The two zeros compare equal, so their hashes must match as well.
    EXPECT_EQ(HSBColor(0.0f, 1, 1).GetHashCode(), HSBColor(-0.0f, 1, 1).GetHashCode());
}

TEST(HSBColorTest, OnlyTheWholeDegreeHueReadsItsFirstArgument) {
    const Color dark{0.5f, 0, 0};
    Color color{1, 0, 0};
    // The argument's type chooses the overload. A float hue keeps the saturation and brightness of
    // the colour it changes, while the int 120 further down takes them from dark: full saturation
    // at half brightness gives 0, 0.5, 0.
    HSBColorX::H(dark, 2.0f / 3, color);
    HSBColorX::S(dark, 180, color);
    EXPECT_THAT(color.ToVec4(), IsNear(0.5f, 0.5f, 1, 1));
    HSBColorX::H(dark, 120, color);
    EXPECT_THAT(color.ToVec4(), IsNear(0, 0.5f, 0, 1));
}

using ScreenToolsTest = CameraSceneTest;

TEST_F(ScreenToolsTest, ARectSurfaceFollowsItsObject) {
    Start("  - { name: Surface, position: [10, 0], scale: 2, RectSurface: { Rect: [-1, 1, 3, 4] } }");
    // The scale applies before the position: -1 * 2 + 10 = 8 and 1 * 2 + 0 = 2, with a size of 6 x
    // 8.
    EXPECT_THAT(Numbers(ComponentAt<RectSurface>("Surface").WorldRect()), IsNear(8, 2, 6, 8));
}

// A sprite drawn over the surface shows where it is.
TEST_F(ScreenToolsTest, ARectSurfacesWorldRectIsWhereItIsDrawn) {
    for (const char* pose : {"rotation: [0, 0, 30]", "rotation: [0, 0, 90]", "scale: [-1.5, 1, 1]",
                             "rotation: [0, 0, 200], scale: [1, 2, 1]"}) {
        // Each pose needs a fresh scene, and the components and the screen size must be set up
        // again before it starts.
        Restart();
        Corvand::RegisterComponents(Scene().Components());
        Device().SetScreenSize({200, 100});
        Drawing drawing;
        Start(
            fmt::format("  - {{ name: Surface, position: [1, 0.5], {}, RectSurface: {{ Rect: [-1, -0.5, 2, 1] }},"
                        " SpriteRenderer: {{ Sprite: {{ Texture: Visuals/Square.svg, PixelsPerUnit: 2 }},"
                        " DrawMode: Sliced, Size: [2, 1] }} }}",
                        pose));
        const Engine::Image image = drawing.Draw();
        Engine::Vec2 min(Engine::Infinity);
        Engine::Vec2 max(-Engine::Infinity);
        for (int y = 0; y < image.Height; ++y) {
            for (int x = 0; x < image.Width; ++x) {
                if (image.At(x, y).R < 128) continue;
                min = glm::min(min, Engine::Vec2(x, y));
                // A pixel reaches to the next whole number, so the upper bound is one past its
                // index.
                max = glm::max(max, Engine::Vec2(x + 1, y + 1));
            }
        }
        const auto& camera = ComponentAt<Engine::Camera>("Camera");
        const Engine::Rect world = ComponentAt<RectSurface>("Surface").WorldRect();
        const Engine::Vec2 low(camera.WorldToScreenPoint({world.Min(), 0}));
        const Engine::Vec2 high(camera.WorldToScreenPoint({world.Max(), 0}));
        // Pixels cut by a slanted edge may fall on either side of the threshold, hence the
        // tolerance of 1.5 pixels.
        EXPECT_LT(glm::distance(low, min), 1.5f) << pose;
        EXPECT_LT(glm::distance(high, max), 1.5f) << pose;
    }
}

TEST_F(ScreenToolsTest, AnchorsFollowTheSafeAreaOncePerChange) {
    Device().SetSafeArea({20, 10, 160, 80});
    Build("  - { name: Safe, SafeRectHelper: {} }");
    auto& panel = ComponentAt<Engine::RectTransform>("Safe");
    // On the 200 x 100 screen the safe area ends at (20 + 160) / 200 and (10 + 80) / 100, both
    // 0.9.
    EXPECT_THAT(panel.AnchorMax(), IsNear(0.9f, 0.9f));
    // The same shares apply to any rectangle: x is 1 + 0.1 * 10 = 2 and the width 0.8 * 10 = 8.
    EXPECT_THAT(Numbers(SafeRectHelper::FitRectIntoSafeArea({1, 1, 10, 20})), IsNear(2, 3, 8, 16));

    // Anchors set by hand must survive a step in which nothing changed. Only the new screen width
    // makes the helper write again, now 20 / 400 = 0.05.
    panel.SetAnchorMin({0.5f, 0.5f});
    Step();
    EXPECT_THAT(panel.AnchorMin(), IsNear(0.5f, 0.5f));
    Device().SetScreenSize({400, 100});
    Step();
    EXPECT_THAT(panel.AnchorMin(), IsNear(0.05f, 0.1f));
}

TEST_F(ScreenToolsTest, PureFPSColoursTheRateAlsoBelowTheGamesSlowestFrame) {
    Start("  - { name: Rate, CanvasText: {}, PureFPS: {} }\n  - { PureFPS: {} }");
    EXPECT_THAT(Lines, testing::Contains(HasSubstr("needs a text component")));
    const auto& text = ComponentAt<Engine::TextMesh>("Rate");
    for (const auto& [rate, red, green] : {std::tuple{60, 0.0f, 1.0f}, {15, 1.0f, 0.92156863f}, {5, 1.0f, 0.0f}}) {
        FrameSeconds = 1.0f / rate;
        // Two seconds give the display time to forget the previous rate.
        RunFor(2);
        EXPECT_EQ(text.Text(), std::to_string(rate) + ".00 FPS");
        EXPECT_THAT(Engine::Vec2(text.Color.ToVec4()), IsNear(red, green));
    }
}

TEST_F(ScreenToolsTest, FPSDisplaySumsUpAPeriodAndListsTexturesOnF12) {
    Engine::Texture texture(1024, 512);
    texture.SetName("Big");
    // The peak is seen at the start, and the use then falls to 7, so the text must show 9 as the
    // maximum beside the current 7.
    Device().SetMemory({.AllocatedBytes = 9 << 20, .ReservedBytes = 12 << 20});
    FrameSeconds = 0.02f;
    Start("  - { name: Display, CanvasText: {}, FPSDisplay: { Text: ., RefreshTime: 0.05 } }");
    Device().SetMemory({.AllocatedBytes = 7 << 20, .ReservedBytes = 12 << 20});
    Device().Input().PressKey(Engine::Key::F12);
    FrameSeconds = 0.05f;
    Step();

    // Frames of 20 and 50 ms average 35.0 ms. The 35 fps are the mean of the rates 50 and 20, not
    // 1 / 0.035, and the brackets hold the lowest and highest rate.
    EXPECT_THAT(ComponentAt<Engine::TextMesh>("Display").Text(),
                StartsWith("35.0 ms (35 fps (20/50)<br>mem/res/mx:7/12/9mb<br>gfx/mx:"));
    // 1024 * 512 pixels of 4 bytes are 2 MB, above the limit of 1 for the list.
    EXPECT_THAT(Lines, IsSupersetOf({"TEXTURES in scene", "*** 1mb or over***", "Big, mem:2mb, hide:None"}));
}

}  // namespace
}  // namespace Corvand::Common
