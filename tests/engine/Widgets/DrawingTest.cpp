/*
 * Draws widgets and world text off screen and checks the resulting pixels, along with draw calls,
 * uploads and atlas pages. Show loads a camera and a canvas around the given widgets and steps
 * once; Screen.Draw then returns the image, whose y grows upwards. Positions in the tests are
 * pixels, while sizes in the widget texts are canvas units, two pixels each. Colours are probed at
 * single points and shapes through LitBox.
 */
#include "engine/Text/Atlas.h"
#include "engine/Text/Picture.h"
#include "engine/Text/WorldText.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/CanvasText.h"
#include "tests/Support/Drawing.h"
#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

using Testing::IsColor;

class WidgetDrawingTest : public Testing::SceneTest {
protected:
    Testing::Drawing Screen;

    /// On a black screen of 200 x 200 pixels, with 2 pixels to a canvas unit and 100 to a world unit.
    void Show(const std::string& widgets) {
        // The canvas fits 100 units into 200 pixels. An orthographic size is half the visible
        // height, so 2 world units fill the same 200 pixels.
        Device().SetScreenSize({200, 200});
        LoadText(R"(
children:
  - { name: Camera, position: [0, 0, -5], Camera: { IsOrthographic: true, OrthographicSize: 1, Background: "#000000" } }
  - { name: Canvas, Canvas: { ReferenceSize: 100 }, children: [)" +
                 widgets + "] }");
        Step();
    }

    /// The box around the pixels in which a channel is more than half lit.
    static Rect LitBox(const Image& image, std::uint8_t Color32::*channel) {
        // Starts inside out, so the first lit pixel sets both corners; with none lit the box stays
        // that way.
        Vec2 min(Infinity);
        Vec2 max(-Infinity);
        for (int y = 0; y < image.Height; ++y) {
            for (int x = 0; x < image.Width; ++x) {
                if (image.At(x, y).*channel < 128) continue;
                min = glm::min(min, Vec2(x, y));
                // Adds one because a pixel covers a whole square: a single lit pixel gives a box
                // of 1 x 1.
                max = glm::max(max, Vec2(x + 1, y + 1));
            }
        }
        return Rect::FromMinMax(min, max);
    }
};

TEST_F(WidgetDrawingTest, LaterWidgetsCoverEarlierOnesAndGroupsMultiplyTheirOpacity) {
    Show(R"({ name: Red, CanvasImage: { Color: "#FF0000" }, children: [
              { name: Outer, CanvasGroup: { Opacity: 0.5 }, children: [
                { name: Top, RectTransform: { AnchorMin: [0, 0.5] }, CanvasGroup: { Opacity: 0.5 }, CanvasImage: {} } ] } ] },
            { name: Left, RectTransform: { AnchorMax: [0.5, 1] }, CanvasImage: { Color: "#00FF00", BottomColor: "#0000FF" } })");
    const Image image = Screen.Draw();
    EXPECT_THAT(image.At(150, 50), IsColor(255, 0, 0));
    // The opacities multiply to 0.25, so white over red adds 0.25 * 255, about 64, to green and
    // blue. The point at y = 50 stays pure red because Top starts at half the height.
    EXPECT_THAT(image.At(150, 150), IsColor(255, 64, 64));
    EXPECT_THAT(image.At(50, 199), IsColor(0, 255, 0));
    EXPECT_THAT(image.At(50, 0), IsColor(0, 0, 255));
}

TEST_F(WidgetDrawingTest, ASlicedPictureKeepsItsBorderAndStaysSharpWhenEnlarged) {
    Scene().Assets().AddFile("Lip.svg", R"(<svg width="8" height="8" data-border="0 2 0 0">
        <rect width="8" height="8" fill="#f00"/><rect y="6" width="8" height="2" fill="#0f0"/></svg>)");
    Show("{ name: Box, RectTransform: { Size: -20 }, CanvasImage: { Picture: Lip.svg, BorderScale: 5 } }");
    const Image image = Screen.Draw();
    // The box is 100 - 20 = 80 units wide, so it covers pixels 20 to 180. Its lower border of 2 is
    // enlarged 5 times to 10 units, which puts green at 20 to 40 and red above. Probes close to
    // both edges would catch a blurred or stretched border.
    EXPECT_THAT(image.At(100, 18), IsColor(0, 0, 0));
    EXPECT_THAT(image.At(100, 21), IsColor(0, 255, 0));
    EXPECT_THAT(image.At(100, 38), IsColor(0, 255, 0));
    EXPECT_THAT(image.At(100, 43), IsColor(255, 0, 0));
    EXPECT_THAT(image.At(100, 175), IsColor(255, 0, 0));

    EXPECT_THROW(Picture("no picture"), Error);
    // Two borders of 5 need 10, more than the 8 the picture has.
    EXPECT_THROW(Picture(R"(<svg width="8" height="8" data-border="5 0 5 0"></svg>)"), Error);
}

TEST_F(WidgetDrawingTest, TextIsUprightOutlinedAndTheSameInTheWorldAsOnACanvas) {
    Show(
        R"({ name: Text, CanvasText: { Text: "<color=#0F0>L", FontSize: 50, OutlineWidth: 0.1, OutlineColor: "#FF0000" } })");
    const Image image = Screen.Draw();
    const Rect letter = LitBox(image, &Color32::G);
    const Rect outline = LitBox(image, &Color32::R);
    // Size 50 is 100 pixels here, so the outline of 0.1 adds 10 on each side and the height goes
    // from 70 to 90.
    EXPECT_NEAR(letter.Height, 70, 1);
    EXPECT_NEAR(outline.Height, 90, 1);
    EXPECT_NEAR(outline.X, letter.X - 10, 1);
    // An L is lit at its lower right and empty at its upper right, so a flipped or mirrored letter
    // would fail one of these two.
    EXPECT_THAT(image.At(letter.XMax() - 5, letter.Y + 3), IsColor(0, 255, 0));
    EXPECT_THAT(image.At(letter.XMax() - 5, letter.YMax() - 3), IsColor(0, 0, 0));

    // With the canvas hidden, the world text is alone on screen, and its box has to match exactly.
    ObjectAt("Canvas").SetActive(false);
    Create<WorldText>().SetText("L");
    EXPECT_EQ(LitBox(Screen.Draw(), &Color32::G), letter);
}

TEST_F(WidgetDrawingTest, AControlShrinksWhilePressedAndTurnsGreyWhenDisabled) {
    Show(R"({ name: Button, RectTransform: { Size: -20, Pivot: 0, Position: 10 },
              Button: { PressedScale: 0.5, PressedTint: "#CCCCCC" }, CanvasImage: { Color: "#FF0000" } })");
    Device().Input().Press({30, 30});
    RunFor(0.5f);
    // Unpressed, the button covers pixels 20 to 180. Half of that around the centre is 60 to 140,
    // even though the pivot is in the corner. The press at 30 now lies outside what is drawn, and
    // the button stays pressed.
    EXPECT_EQ(LitBox(Screen.Draw(), &Color32::R), (Rect{60, 60, 80, 80}));
    EXPECT_THAT(Screen.Draw().At(100, 100), IsColor(204, 0, 0));

    // Disabled while still held down, the button has to return to its full size as well as turn
    // grey.
    ComponentAt<Button>("Canvas/Button").IsInteractable = false;
    RunFor(0.6f);
    EXPECT_EQ(LitBox(Screen.Draw(), &Color32::R), (Rect{20, 20, 160, 160}));
    EXPECT_THAT(Screen.Draw().At(100, 100), IsColor(175, 175, 190, 10));
}

TEST_F(WidgetDrawingTest, AWholeInterfaceIsOneDrawCallAndComesToRestAfterAClick) {
    Device().SetScreenSize({135, 240});
    Scene().Load("Widgets");
    Tap({100, 130});
    // The tap sets something moving, which costs uploads. Once it has settled, a frame should need
    // none, and a single draw call.
    EXPECT_GT(Screen.Graphics().Stats().Uploads, 0);
    RunFor(0.7f);
    EXPECT_EQ(Screen.Graphics().Stats().DrawCalls, 1);
    EXPECT_EQ(Screen.Graphics().Stats().Uploads, 0);
}

TEST_F(WidgetDrawingTest, TheAtlasDropsWhatIsNoLongerShownButNeverThrashes) {
    Show("{ name: Text, CanvasText: { Text: A } }");
    const Image before = Screen.Draw();
    auto& text = ComponentAt<CanvasText>("Canvas/Text");
    // 52 large outlined letters, regular and bold, are there to fill more than two pages.
    text.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ<b>ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    text.FontSize = 200;
    text.OutlineWidth = 0.2f;
    Step(3);
    ASSERT_GT(Atlas::Current().PageCount(), 2);
    // Even a crowded atlas must settle, so that a frame with nothing new uploads nothing.
    EXPECT_EQ(Screen.Graphics().Stats().Uploads, 0);

    const int crowded = Atlas::Current().PageCount();
    // Another outline asks for new shapes while the old ones still take up room; going back to one
    // small letter then has to free pages.
    text.OutlineWidth = 0.3f;
    Step();
    text.SetText("A");
    text.FontSize = 28;
    text.OutlineWidth = 0;
    Step();
    EXPECT_LT(Atlas::Current().PageCount(), crowded);
    // Compared as a bool, so a failure does not print every pixel.
    EXPECT_TRUE(Screen.Draw().Pixels == before.Pixels);
}

TEST_F(WidgetDrawingTest, NonsenseSizesAreHarmless) {
    Show(
        "{ name: Box, RectTransform: { Size: -500 }, CanvasImage: { Picture: Shapes/Pill.svg }, CanvasText: { Text: "
        "<u>a b } }");
    auto& text = ComponentAt<CanvasText>("Canvas/Box");
    // Each value goes into font size and outline, then into the scale as well, with a frame after
    // each. Getting through the loop without an exception or a crash is the test.
    for (const float size : {0.0f, -5.0f, 1e30f, Infinity, std::nanf("")}) {
        text.FontSize = text.OutlineWidth = size;
        Step();
        text.GetTransform().SetLocalScale(Vec3(size));
        Step();
    }
    text.GetObject().SetActive(false);
    // The last scale, not a number, is still set; the rest of the screen must come out black
    // regardless.
    EXPECT_THAT(Screen.Draw().At(100, 100), IsColor(0, 0, 0));
}

}  // namespace
}  // namespace Engine
