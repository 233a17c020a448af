/*
 * Loads canvases from short YAML texts and checks what they make of names, screen sizes, child
 * order and positions. World rectangles are compared with the pixels that are really drawn, so the
 * geometry is checked against the renderer and not against a second formula. Tests that change a
 * setting after loading call LoadIt or Step before they look at the result.
 */
#include <fmt/format.h>

#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/RectTransform.h"
#include "framework/Panel/ContentScaler.h"
#include "tests/Support/Drawing.h"
#include "tests/framework/Panel/PanelFixture.h"

namespace Corvand::Panel {
namespace {

using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;
using PanelCanvasTest = PanelFixture;

Vec4 Numbers(const Engine::Rect& rect) {
    // As one vector, position and size can be compared by a single distance.
    return {rect.Min(), rect.Size()};
}

TEST_F(PanelCanvasTest, RefusesTwoLayersOfOneSafeName) {
    // Safe names are trimmed, in lower case and marked with @, so "Menu" and " MENU " collide. A
    // name that already begins with @ is taken as safe and returned unchanged.
    EXPECT_THAT([&] { Load("", "{ name: Menu, LayerPanel: ~ }, { name: ' MENU ', LayerPanel: ~ }"); },
                ThrowsText("PanelCanvas::LoadPanels: Duplicated panel name:@menu"));
    EXPECT_EQ(Canvas().GetSafeName("@Menu"), "@Menu");
}

TEST_F(PanelCanvasTest, RefusesAPageNamedLikeALayer) {
    EXPECT_THAT([&] { Load("{ name: menu, PagePanel: ~ }", "{ name: Menu, LayerPanel: ~ }"); },
                ThrowsText("PanelCanvas::LoadPages: Duplicated page or panel name:@menu"));
}

TEST_F(PanelCanvasTest, BlendsTheDesignSizeTowardsTheScreensAspect) {
    Device().SetScreenSize({1080, 2400});
    PanelCanvas& canvas = Load("", "", "CanvasDesignSize: [1080, 1920]");
    // The screen's aspect is 0.45, so the full fit narrows the width to 1920 * 0.45 = 864, and one
    // half gives 972. Values above 1 act like 1. A negative one keeps the width and stretches the
    // height to 1080 / 0.45 = 2400.
    const std::pair<float, Vec2> cases[] = {
        {0, {1080, 1920}}, {0.5f, {972, 1920}}, {3, {864, 1920}}, {-1, {1080, 2400}}};
    for (const auto& [scaleToFit, size] : cases) {
        canvas.CanvasScaleToFit = scaleToFit;
        // The canvas works out its reference size while loading, so the changed setting needs
        // another load.
        canvas.LoadIt();
        EXPECT_EQ(canvas.TopCanvas()->ReferenceSize, size) << scaleToFit;
    }
}

TEST_F(PanelCanvasTest, OrdersPlainChildrenThenUnorderedPanelsThenTheRest) {
    Load("{ name: A, children: [{ name: Plain }], PagePanel: { DefinedLinks: [Top, Loose, Middle] } }",
         "{ name: Top, LayerPanel: { OrderIndex: 9 } }, { name: Middle, LayerPanel: { OrderIndex: 0 } },"
         "{ name: Loose, LayerPanel: ~ }");
    // The links load in the order Top, Loose, Middle, which differs from the expected order, so
    // the result cannot come from the loading order alone. A layer without an OrderIndex goes
    // before one with 0.
    for (PanelLink& link : Page("A").DefinedLinks) link.LoadPanel();

    std::vector<std::string> names;
    for (const auto& child : Page("A").GetTransform().Children()) names.push_back(child.GetObject().Name());
    EXPECT_THAT(names, testing::ElementsAre("Plain", "Loose", "Middle", "Top"));
}

TEST_F(PanelCanvasTest, MeasuresAWorldPositionFromARectanglesCorner) {
    Device().SetScreenSize({1080, 1920});
    Load("{ name: Box, RectTransform: { AnchorMin: 0.5, AnchorMax: 0.5, Size: [100, 50] } }");
    LoadText("children: [{ position: [0, 0, -10], Camera: { IsOrthographic: true, OrthographicSize: 5 } }]");
    Step();
    // The view is 10 units high on 1920 pixels, so one unit up is 192 pixels: 960 + 192 = 1152.
    // The depth of 7 is passed through.
    const Vec3 onScreen = Canvas().TransformNonUIToUI({0, 1, 7});
    const Vec3 inBox = Canvas().TransformNonUIToUI({0, 1, 7}, &ComponentAt<Engine::RectTransform>("UI/Box"));
    EXPECT_LT(glm::distance(onScreen, Vec3(540, 1152, 7)), 0.01f);
    EXPECT_LT(glm::distance(inBox, Vec3(100, 242, 7)), 0.01f);
}

/// The box around the lit pixels, in pixels, which are the world units of an overlay canvas.
Engine::Rect LitBox(const Engine::Image& image) {
    // The bounds start inside out, so the first lit pixel sets both of them.
    Vec2 min(Engine::Infinity);
    Vec2 max(-Engine::Infinity);
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            if (image.At(x, y).R < 128) continue;
            min = glm::min(min, Vec2(x, y));
            // A pixel covers the span from x to x + 1, so its far edge belongs to the box.
            max = glm::max(max, Vec2(x + 1, y + 1));
        }
    }
    return Engine::Rect::FromMinMax(min, max);
}

TEST_F(PanelCanvasTest, AWorldRectIsWhereTheRectangleIsDrawn) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"scale: 0.5", ""},
        {"ContentScaler: { ScaleMode: FitInDesign, DesignSize: [800, 400] }", ""},
        {"", "rotation: [0, 0, 90]"},
        {"", "rotation: [0, 0, 30]"},
        {"", "scale: [-1, 0.5, 1]"},
        {"rotation: [0, 0, 30], scale: 0.5", "scale: [2, 1, 1]"},
        {"scale: [1.5, 0.5, 1]", "position: [40, 0, 0]"},
    };
    for (const auto& [parent, box] : cases) {
        Restart();
        // The fixture's constructor registered the components before Restart, so each round
        // registers them again before it loads anything.
        RegisterComponents(Scene().Components());
        Device().SetScreenSize({400, 200});
        Testing::Drawing drawing;
        const std::string boxFields = *box ? std::string(", ") + box : "";
        // The design size equals the screen size, which keeps the canvas at scale 1 and lets its
        // units be compared with pixels.
        Load(fmt::format(
                 "{{ name: Parent, RectTransform: {{ Position: [-5, 2] }}{}, children: [{{ name: Box,"
                 " RectTransform: {{ Anchor: 0.5, Position: [20, 10], Size: [100, 50] }}, CanvasImage: {{}}{} }}] }}",
                 *parent ? std::string(", ") + parent : "", boxFields),
             "", "CanvasDesignSize: [400, 200]");
        LoadText("children: [{ position: [0, 0, -10], Camera: { IsOrthographic: true, Background: '#000000' } }]");
        Step();
        const Engine::Rect drawn = LitBox(drawing.Draw());
        const Engine::Rect rect = Canvas().GetWorldRect(ComponentAt<Engine::RectTransform>("UI/Parent/Box"));
        // With nothing lit the bounds stay infinite and inside out, so this also catches a box
        // that was not drawn.
        EXPECT_GT(drawn.Width, 10) << parent << " " << box;
        // The lit box counts a pixel that the edge covers more than half.
        EXPECT_LT(glm::distance(Numbers(rect), Numbers(drawn)), 2)
            << parent << " " << box << ": " << ToString(rect) << " drawn " << ToString(drawn);
    }
}

TEST_F(PanelCanvasTest, ContentScalerFitsOrCoversAndFollowsItsRectangle) {
    const auto box = [](const char* name, const char* settings) {
        // The text ends in a comma so that the boxes can be joined into one YAML list.
        return fmt::format(
            "{{ name: {}, RectTransform: {{ AnchorMax: 0, Size: [200, 400] }}, ContentScaler: {{ {} }} }},", name,
            settings);
    };
    Load(box("Fit", "ScaleMode: FitInDesign, DesignSize: 100") +
         box("Cover", "ScaleMode: EnvelopeDesign, DesignSize: 100") + box("Unset", "ScaleMode: EnvelopeDesign"));
    // A 200 by 400 rectangle over a design of 100 gives the ratios 2 and 4. Fitting takes the
    // smaller, covering the larger, and without a design size the scale stays 1.
    EXPECT_EQ(ObjectAt("UI/Fit").GetTransform().LocalScale(), Vec3(2, 2, 1));
    EXPECT_EQ(ObjectAt("UI/Cover").GetTransform().LocalScale(), Vec3(4, 4, 1));
    EXPECT_EQ(ObjectAt("UI/Unset").GetTransform().LocalScale(), Vec3(1));

    ComponentAt<Engine::RectTransform>("UI/Fit").SetSize({200, 50});
    // The scaler takes up the new size with the next frame, where the smaller ratio is 50 / 100.
    Step();
    EXPECT_EQ(ObjectAt("UI/Fit").GetTransform().LocalScale(), Vec3(0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace Corvand::Panel
