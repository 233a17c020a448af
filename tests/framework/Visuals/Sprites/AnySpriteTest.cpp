/*
 * Checks how sprites pass transparency down a tree and how a rectangle clips what a sprite shows.
 * The first half builds a small family of nested sprites, changes one of them and reads the
 * colours that reach the renderers below it. The second half compares drawn images: a picture is
 * drawn, clipped by a rectangle given in view coordinates and drawn again. Clip repeats that for
 * many placements and reduces the two images to pixel counts.
 */
#include <fmt/format.h>

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "framework/Visuals/Sprites/PureSprite.h"
#include "tests/Support/AllocationCounter.h"
#include "tests/Support/Drawing.h"
#include "tests/framework/Visuals/CameraSceneTest.h"

namespace Corvand::Visuals {
namespace {

using namespace Testing;

class AnySpriteTest : public CameraSceneTest {
protected:
    AnySprite& At(std::string_view path) { return ComponentAt<AnySprite>(path); }
    // Reads what has reached the renderer, which can differ from the values kept in the sprite.
    Engine::Vec4 Paint(std::string_view path) { return ComponentAt<Engine::SpriteRenderer>(path).Color.ToVec4(); }
};

// Gap has no sprite of its own, so Cut below it does not belong to the tree of Top.
const std::string Family = R"(
  - name: Top
    PureSprite: { TransparencyFirst: 0.5, Color: [1, 1, 1, 0.5] }
    children:
      - name: Child
        SpriteRenderer: { Color: [1, 0, 0, 0.8] }
        PureSprite: {}
        children: [{ name: Leaf, SpriteRenderer: {}, PureSprite: { IsActiveByTransparency: true } }]
      - name: Gap
        children: [{ name: Cut, PureSprite: { TransparencyFirst: 0.5, TransparencyExp: 1, Color: [1, 1, 1, 0] } }]
)";

TEST_F(AnySpriteTest, TransparencyAndAlphaMultiplyDownTheTreeWhoeverLoadsFirst) {
    Build(Family);
    // Top's transparency and alpha times Child's alpha: 0.5 * 0.5 * 0.8 = 0.2. It has to be right
    // before the first step too.
    EXPECT_FLOAT_EQ(At("Top/Child/Leaf").Transparency(), 0.2f);
    Step();
    EXPECT_THAT(Paint("Top/Child"), IsNear(1, 0, 0, 0.2f));
    EXPECT_THAT(Paint("Top/Child/Leaf"), IsNear(1, 1, 1, 0.2f));
    EXPECT_FLOAT_EQ(At("Top/Gap/Cut").Transparency(), 0.25f) << "a tree of its own, squared";
    // The alpha of 0 in its Color reads back as 1 and does not blank the sprite.
    EXPECT_EQ(At("Top/Gap/Cut").Color().A, 1);

    At("Top/Child").SetTransparency(0.2f);
    // SetTransparency asks for the resulting value, so the local one is worked out from the
    // parent: 0.2 / (0.5 * 0.5) = 0.8.
    EXPECT_FLOAT_EQ(At("Top/Child").LocalTransparency(), 0.8f);
    At("Top").SetColor(Engine::Color::White());
    // Top's alpha is 1 now, which leaves 0.5 * 0.8 * 0.8 = 0.32, the last two being Child's local
    // transparency and its alpha.
    EXPECT_THAT(Paint("Top/Child/Leaf"), IsNear(1, 1, 1, 0.32f));

    const AllocationCounter allocations;
    At("Top").SetLocalTransparency(1.7f);
    // A change that travels down the tree must not allocate memory, as fades make one in each
    // frame.
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(At("Top").LocalTransparency(), 1);
}

TEST_F(AnySpriteTest, FadingOutSwitchesOffAndFadingInBackOn) {
    Start(Family);
    At("Top").SetLocalTransparency(-3);
    EXPECT_FALSE(ObjectAt("Top/Child/Leaf").IsActiveSelf());
    At("Top/Child").SetTransparency(0.3f);
    // The parent is at 0, so no local value could give 0.3. Dividing is impossible and the
    // requested value is stored as it is.
    EXPECT_EQ(At("Top/Child").LocalTransparency(), 0.3f);
    At("Top").SetLocalTransparency(1);
    // Leaf was switched off by the fade, so the change must reach inactive sprites as well, or it
    // would stay off.
    EXPECT_TRUE(ObjectAt("Top/Child/Leaf").IsActiveSelf());
}

TEST_F(AnySpriteTest, TheTreeFollowsChangesOfTheHierarchy) {
    Start(Family);
    AnySprite& late = ObjectAt("Top/Gap").AddComponent<PureSprite>();
    // Fetched before the move, since its path is a different one afterwards.
    AnySprite& leaf = At("Top/Child/Leaf");
    leaf.GetTransform().SetParent(nullptr);
    At("Top").SetLocalTransparency(1);
    // The sprite added later takes Top's alpha of 0.5 and places itself between Top and Cut.
    EXPECT_EQ(late.GetTransparencyValue(), 0.5f);
    EXPECT_EQ(At("Top/Gap/Cut").Parent(), &late);

    leaf.RefreshTransparency();
    // After the move there is no sprite above Leaf, and a refresh drops the share it had from its
    // old parents.
    EXPECT_EQ(leaf.Transparency(), 1);
}

TEST_F(AnySpriteTest, ASpriteThatHasNeverBeenActiveKeepsWhatItIsGiven) {
    Start("  - { name: Asleep, active: false, SpriteRenderer: {}, PureSprite: {} }");
    // The object has not been active yet, so its first setup may still lie ahead and must not put
    // the starting transparency back over this value.
    At("Asleep").SetLocalTransparency(0);
    Step();
    EXPECT_EQ(At("Asleep").LocalTransparency(), 0);
    EXPECT_EQ(Paint("Asleep").a, 0);
}

TEST_F(AnySpriteTest, CopiesAndReusedSpritesStartAfresh) {
    Start(
        "  - { name: Used, SpriteRenderer: {}, PureSprite: { TransparencyFirst: 0.8, Color: [0, 1, 0], BlendAlpha: 0.5 "
        "} }");
    At("Used").SetLocalTransparency(0.1f);
    Scene().Copy(ObjectAt("Used")).SetName("Copy");
    Step();
    // The copy starts from TransparencyFirst, not from the 0.1 that the original had faded to, but
    // keeps the colour and the shader value.
    EXPECT_THAT(Paint("Copy"), IsNear(0, 1, 0, 0.8f));
    EXPECT_EQ(At("Copy").GetShaderFloat(ShaderProps::BlendAlpha), 0.5f);

    At("Used").OnRecyclerIsReused();
    EXPECT_THAT(Paint("Used"), IsNear(0, 1, 0, 0.8f));
}

TEST_F(AnySpriteTest, BluringNeedsTheBlurCamera) {
    LoadText(R"(
children:
  - { from: Visuals/Globals }
  - { name: Camera, tag: MainCamera, Camera: { IsOrthographic: true }, FocusBlurCamera: {} }
  - { name: Sprite, PureSprite: { IsBluring: true } }
)");
    Step();
    At("Sprite").UpdateCamera();
    EXPECT_TRUE(At("Sprite").IsBluring);

    Scene().Assets().AddFile("Plain.yaml", "children: [{ from: Visuals/Camera }, { name: Sprite, PureSprite: {} }]");
    Scene().Load("Plain");
    // This scene's camera has no blur component, so the request is turned down and the flag stays
    // false.
    At("Sprite").SetBluring(true);
    EXPECT_FALSE(At("Sprite").IsBluring);
}

/// Two units wide and high, about (1, 0).
const std::string Picture = "  - { from: Visuals/Badge, name: Picture, position: [1, 0] }\n";

TEST_F(AnySpriteTest, AClipKeepsTheVisiblePartInPlace) {
    Drawing drawing;
    Start(Picture);
    const Engine::Image whole = drawing.Draw();
    At("Picture").SetClipOnViewRect({0.5f, -5, 5, 5});
    // The picture covers x from 0 to 2 and y from -1 to 1 at 100 pixels per unit. Cutting at x =
    // 0.5 removes 50 columns, and the rectangle's top at y = 0 removes the upper half.
    EXPECT_THAT(Numbers(At("Picture").Sprite()->Rect()), IsNear(50, 0, 150, 100));

    const Engine::Image clipped = drawing.Draw();
    const Engine::Color32 kept = whole.At(112, 45);
    EXPECT_THAT(clipped.At(112, 45), IsColor(kept.R, kept.G, kept.B));
    // This pixel lies in the upper half that was cut away, so the background shows.
    EXPECT_THAT(clipped.At(112, 53), IsColor(45, 42, 110));

    At("Picture").SetClipOnViewRect({6, 0, 1, 1});
    EXPECT_THAT(drawing.Draw().At(112, 45), IsColor(45, 42, 110)) << "wholly outside";
    At("Picture").SetClipOnViewRect({-5, -5, 10, 10});
    // A rectangle that covers everything restores the exact image, so clips start from the full
    // sprite and do not add up.
    EXPECT_EQ(drawing.Draw().Pixels, whole.Pixels);
}

TEST_F(AnySpriteTest, AClipCanFitAlignAndCopy) {
    Start(Picture + "  - { from: Visuals/Square, name: Other }");
    At("Other").CopySpriteClippedOnView(&At("Picture"), {0.5f, -0.5f, 1, 1}, true, 0.5f, -1);
    // A window of 100 pixels has 100 to spare in a picture of 200, and the expected corner agrees
    // with 50 * (1 - alignment): 25 for 0.5 and 100 for -1.
    EXPECT_THAT(Numbers(At("Other").Sprite()->Rect()), IsNear(25, 100, 100, 100));
    EXPECT_EQ(At("Other").SpriteTexture(), At("Picture").SpriteTexture());

    At("Picture").SetClipOnViewRect({-3, -1, 6, 2}, true);
    // The centre stays at x = 1, so reaching the left edge at -3 takes a half width of 4, hence
    // scale 4. The 200 pixels then span 8 units, of which the rectangle's 6 by 2 units need 150 by
    // 50 pixels.
    EXPECT_THAT(ObjectAt("Picture").GetTransform().LocalScale(), IsNear(4, 4, 1));
    EXPECT_THAT(Numbers(At("Picture").Sprite()->Rect()), IsNear(0, 75, 150, 50));
}

/// Checks a clip against the pictures before and after it: inside its rectangle, as the camera shows it, the pixels
/// stay as they were (or are lit, for a fitting clip); outside it, only the background shows.
class AClipOnView : public AnySpriteTest {
protected:
    struct Counts {
        int Inside = 0;
        int Lit = 0;      ///< Inside and not the background, after the clip.
        int Changed = 0;  ///< Inside, and not as before the clip.
        int Outside = 0;  ///< Outside, and not the background.
    };

    Counts Clip(const std::string& objects, const std::string& path, const Engine::Rect& view, bool isFitting) {
        // A test calls this several times, so each call begins with a new scene and has to
        // register the components again.
        Restart();
        Corvand::RegisterComponents(Scene().Components());
        Device().SetScreenSize({200, 100});
        Drawing drawing;
        Start(objects);
        const Engine::Image before = drawing.Draw();
        At(path).SetClipOnViewRect(view, isFitting);
        const Engine::Image after = drawing.Draw();

        const auto& camera = ComponentAt<Engine::Camera>("Camera");
        // The rectangle is given in view coordinates. It goes through world space to the screen so
        // that it can be compared with pixels.
        const auto onScreen = [&](const Engine::Vec2& point) {
            return Engine::Vec2(camera.WorldToScreenPoint(Camera().ViewToWorldPoint(point)));
        };
        const Engine::Rect screen = Engine::Rect::FromMinMax(onScreen(view.Min()), onScreen(view.Max()));
        const auto isBackground = [](const Engine::Color32& color) {
            // Allows for small rounding differences in the background colour when drawing.
            return std::abs(color.R - 45) + std::abs(color.G - 42) + std::abs(color.B - 110) < 6;
        };
        Counts counts;
        for (int y = 0; y < after.Height; ++y) {
            for (int x = 0; x < after.Width; ++x) {
                // Pixels that an edge crosses may go either way.
                const Engine::Vec2 pixel(x + 0.5f, y + 0.5f);
                // The rectangle is shrunk by a pixel here and grown by one for the outside, and
                // the band between counts as neither.
                const bool isInside = pixel.x > screen.X + 1 && pixel.x < screen.XMax() - 1 && pixel.y > screen.Y + 1 &&
                                      pixel.y < screen.YMax() - 1;
                const bool isOutside = pixel.x < screen.X - 1 || pixel.x > screen.XMax() + 1 ||
                                       pixel.y < screen.Y - 1 || pixel.y > screen.YMax() + 1;
                const Engine::Color32 was = before.At(x, y);
                const Engine::Color32 is = after.At(x, y);
                counts.Inside += isInside;
                counts.Lit += isInside && !isBackground(is);
                counts.Changed +=
                    isInside && std::abs(was.R - is.R) + std::abs(was.G - is.G) + std::abs(was.B - is.B) > 12;
                counts.Outside += isOutside && !isBackground(is);
            }
        }
        return counts;
    }
};

TEST_F(AClipOnView, KeepsThePictureInsideItsRectangleAtAnyScaleAndNothingOutside) {
    const struct {
        std::string Objects;
        Engine::Rect View;
    } cases[] = {
        {Picture, {0.5f, -5, 5, 5}},
        {"  - { name: Parent, scale: 2, children: [{ from: Visuals/Badge, name: Picture, position: [0.5, 0] }] }\n",
         {1.5f, -5, 5, 10}},
        {"  - { name: Parent, scale: [2, 0.5, 1], children: [{ from: Visuals/Badge, name: Picture, position: [0.5, 1] "
         "}] }\n",
         {1.2f, -0.2f, 5, 10}},
        {"  - { from: Visuals/Badge, name: Picture, position: [1, 0], scale: [-1.5, 1, 1] }\n", {0.5f, -0.5f, 5, 5}},
        {"  - { name: Parent, position: [-2, 0], scale: 1.5, children: [{ from: Visuals/Badge, name: Picture, scale: "
         "[-1, 1, 1] }] }\n",
         {-2.5f, -1, 2, 5}},
        {"  - { from: Visuals/Square, name: Picture, scale: 4 }\n", {-0.75f, -5, 1.5f, 10}},
    };
    for (const auto& test : cases) {
        const Counts counts =
            Clip(test.Objects, test.Objects.find("Parent") != std::string::npos ? "Parent/Picture" : "Picture",
                 test.View, false);
        // Makes sure that the picture really shows inside the rectangle; on an empty area the two
        // checks below would pass without testing anything.
        EXPECT_GT(counts.Lit, 50) << test.Objects;
        EXPECT_EQ(counts.Changed, 0) << test.Objects;
        EXPECT_EQ(counts.Outside, 0) << test.Objects;
    }
}

TEST_F(AClipOnView, ThatFitsCoversItsRectangleUnderAnyParent) {
    // An uneven parent scale stretches the two axes differently, so one common factor could leave
    // part of the rectangle bare.
    for (const char* parent : {"", "scale: 2", "scale: [0.5, 2, 1]"}) {
        const Counts counts = Clip(fmt::format("  - {{ name: Parent, {} children: [{{ from: Visuals/Square, name: "
                                               "Picture, position: [1, 0] }}] }}\n",
                                               *parent ? std::string(parent) + "," : ""),
                                   "Parent/Picture", {-2, -1, 6, 2}, true);
        EXPECT_EQ(counts.Lit, counts.Inside) << parent;
        EXPECT_EQ(counts.Outside, 0) << parent;
    }
}

}  // namespace
}  // namespace Corvand::Visuals
