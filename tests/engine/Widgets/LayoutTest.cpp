/*
 * Checks where canvas rectangles land on the screen and in the world, and how text is laid out
 * inside them. The fixture loads one scene that nests an inset, a corner anchor and an inactive
 * child. The tests then change an input such as the screen size, canvas mode, position or text,
 * and read the result from the components, mostly without running a frame. Expected numbers follow
 * from the default 540 × 960 screen, where one canvas unit is one pixel.
 */
#include "engine/Rendering/Camera.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/CanvasText.h"
#include "engine/Widgets/RectTransform.h"
#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

// Compares x and y alone, so a Vec3 matches whatever its z is.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << ToString(arg);
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

class WidgetLayoutTest : public Testing::SceneTest {
protected:
    WidgetLayoutTest() {
        LoadText(R"(
children:
  - { name: Camera, position: [3, 4, -10], Camera: { IsOrthographic: true, OrthographicSize: 8 } }
  - name: Canvas
    Canvas: {}
    children:
      - name: Page
        children:
          - name: Inset
            RectTransform: { Size: -40 }
            CanvasText: { Text: Some words }
            children:
              - { name: Corner, RectTransform: { Anchor: 1, Pivot: 1, Position: [-10, -20], Size: [100, 50] } }
              - { name: Hidden, active: false, RectTransform: { Anchor: [0, 1], Size: 10 } }
)");
    }

    RectTransform& RectAt(const std::string& path) { return ComponentAt<RectTransform>("Canvas/Page/" + path); }
};

TEST_F(WidgetLayoutTest, TheReferenceSizeFitsEveryScreenAndAnchorsFollowItsEdges) {
    // The scale is the smaller of the two ratios to 540 × 960: 1080 × 1440 gives min(2, 1.5) =
    // 1.5.
    const std::pair<Vec2, float> cases[] = {
        {{1080, 1920}, 2}, {{1080, 2400}, 2}, {{1080, 1440}, 1.5f}, {{1280, 720}, 0.75f}};
    for (const auto& [screen, scale] : cases) {
        Device().SetScreenSize(screen);
        EXPECT_FLOAT_EQ(ComponentAt<Canvas>("Canvas").ScaleFactor(), scale);
        const auto corners = RectAt("Inset/Corner").WorldCorners();
        // Inset ends 20 units inside the screen, so Corner's right edge is 20 + 10 = 30 units in
        // and its left edge 100 further; vertically 20 + 20 = 40 and 90.
        EXPECT_THAT(corners[0], IsAt(screen.x - 130 * scale, screen.y - 90 * scale));
        EXPECT_THAT(corners[2], IsAt(screen.x - 30 * scale, screen.y - 40 * scale));
    }
}

TEST_F(WidgetLayoutTest, ACameraCanvasFillsTheViewAndScalesToWorldUnits) {
    auto& canvas = ComponentAt<Canvas>("Canvas");
    canvas.Mode = Canvas::Modes::Camera;
    auto& rect = ComponentAt<RectTransform>("Canvas");
    // Half the view is 8 high and 8 × 540 / 960 = 4.5 wide, around the camera at (3, 4).
    EXPECT_THAT(rect.WorldCorners()[0], IsAt(3 - 4.5f, 4 - 8));
    EXPECT_THAT(rect.LocalRect().Size() * canvas.ScaleFactor(), IsAt(9, 16));
    EXPECT_FLOAT_EQ(rect.WorldCorners()[0].z, 0);
}

TEST_F(WidgetLayoutTest, AWorldPositionWrittenDirectlyLastsEvenWhenWrittenWhileHidden) {
    RectTransform& rect = RectAt("Inset/Hidden");
    rect.GetTransform().SetPosition({120, 700, 0});
    rect.GetObject().SetActive(true);
    Step(2);
    EXPECT_THAT(rect.GetTransform().Position(), IsAt(120, 700));
    // Inset's top left corner is at (20, 940), so (120, 700) lies (100, -240) from the anchor.
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(100, -240));

    rect.GetTransform().SetPosition({1, 1, 0});
    rect.SetAnchoredPosition({5, 0});
    // The later write wins: (20 + 5, 940 + 0).
    EXPECT_THAT(rect.GetTransform().Position(), IsAt(25, 940));
}

TEST_F(WidgetLayoutTest, ACopyKeepsItsAnchoringInAParentOfAnotherSize) {
    SceneObject& copy = Scene().Copy(RectAt("Inset/Corner").GetObject(), &ObjectAt("Canvas").GetTransform());
    // Measured from the canvas corner, (540 - 10, 960 - 20); inside Inset it was (510, 920).
    EXPECT_THAT(copy.GetTransform().Position(), IsAt(530, 940));
}

TEST_F(WidgetLayoutTest, TextFollowsItsSettingsAndItsRectangleWithoutAFrame) {
    auto& text = ComponentAt<CanvasText>("Canvas/Page/Inset");
    const float width = text.Layout().Box.Width;
    text.FontSize *= 2;
    EXPECT_FLOAT_EQ(text.Layout().Box.Width, 2 * width);
    // Leaves 540 - 300 = 240 units of width, too narrow for both words on one line.
    RectAt("Inset").SetSize({-300, 0});
    EXPECT_EQ(text.Layout().Lines.size(), 2u);
    text.SetText("A");
    EXPECT_EQ(text.Layout().Characters.size(), 1u);
}

}  // namespace
}  // namespace Engine
