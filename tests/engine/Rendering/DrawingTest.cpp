/*
 * Draws small scenes and compares single pixels of the result with colours worked out by hand. A
 * test passes its objects as scene text to Show, which adds the camera, loads the scene and draws
 * it; later changes are made on the live components and drawn with Draw. With 10 pixels to the
 * unit, world point (x, y) is pixel (50 + 10 x, 50 + 10 y), counted from the bottom left.
 * Materials, blending, sprites, several cameras, render textures, effects, sky, shadows and fog
 * are covered, as are uploads, lost contexts and wild input.
 */
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Environment.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/Primitives.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "tests/Support/Drawing.h"
#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

using Testing::IsColor;

const auto Black = IsColor(0, 0, 0), White = IsColor(255, 255, 255);
const auto Red = IsColor(255, 0, 0), Green = IsColor(0, 255, 0), Blue = IsColor(0, 0, 255);

/// A screen of 100 by 100 pixels that shows the world from -5 to 5 on black, so (50, 50) is the origin.
class DrawingTest : public Testing::SceneTest {
protected:
    DrawingTest() {
        Device().SetScreenSize({100, 100});
        // A Card is an opaque square of 20 pixels; a Film is the same square with the Sprite
        // material, which blends. Tests override single values of these templates.
        Scene().Assets().AddFile("Templates.yaml", R"(
Eye: { name: Eye, position: [0, 0, -10], Camera: { IsOrthographic: true, Background: "#000000" } }
Card: { scale: 2, MeshFilter: { Mesh: Quad }, MeshRenderer: { Material: Unlit } }
Film: { from: Card, MeshRenderer: { Material: Sprite } })");
        // Red, green in the top row and blue, white in the bottom one, 8 pixels each way.
        Scene().Assets().AddFile("Quarters.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
<rect width="16" height="16" fill="#fff"/><rect width="8" height="8" fill="#f00"/>
<rect x="8" width="8" height="8" fill="#0f0"/><rect y="8" width="8" height="8" fill="#00f"/></svg>)");
    }

    // The text goes on right after the camera's list entry, so it must begin with a line break and
    // indent its own entries by two spaces. The extra layer Other is there for culling masks to
    // pick out.
    Image Show(const std::string& children) {
        LoadText("layers: [Other]\nchildren:\n  - { from: Eye }" + children);
        return Draw();
    }

    Image Draw() { return mDrawing->Draw(); }
    Camera& Eye() { return ComponentAt<Camera>("Eye"); }
    const DrawStats& Stats() { return mDrawing->Graphics().Stats(); }

    // Held in an optional so that a test can replace the whole graphics context while the scene
    // lives on.
    std::optional<Testing::Drawing> mDrawing{std::in_place};
};

TEST_F(DrawingTest, TexturesAndAxesAreTheRightWayRoundAndAgreeWithTheConversions) {
    Show(R"(
  - { from: Card, position: [2, 1], scale: 4, MeshRenderer: { Material: { Shader: Unlit, _MainTex: Quarters.svg } } })");
    // The card covers x from 0 to 4 and y from -1 to 3, with its middle at (2, 1). Pixels are
    // found through the camera, so the same four world points serve for both projections, and (-1,
    // 0) is just off the card.
    for (const bool isOrthographic : {true, false}) {
        Eye().IsOrthographic = isOrthographic;
        const Image image = Draw();
        const auto at = [&](float x, float y) {
            const Vec2i pixel = Eye().WorldToScreenPoint({x, y, 0});
            return image.At(pixel.x, pixel.y);
        };
        EXPECT_THAT(at(1, 2), Red);
        EXPECT_THAT(at(3, 2), Green);
        EXPECT_THAT(at(1, 0), Blue);
        EXPECT_THAT(at(-1, 0), Black);
    }
}

TEST_F(DrawingTest, OnlyFrontFacesShowEvenWhenMirroredOrFlattened) {
    const Image image = Show(R"(
  - { from: Card, position: [-3, 0], rotation: [0, 180, 0] }
  - { from: Card, position: [0, 0], scale: [-2, 2, 2], MeshRenderer: { Material: Lit } }
  - { from: Card, position: [3, 0], scale: [2, 2, 0], MeshRenderer: { Material: Lit } }
  - { from: Card, position: [0, 3], MeshRenderer: { Material: ~ } })");
    // The card without a material serves as the reference shade for the two lit ones. Mirroring
    // reverses the winding of the triangles, so culling has to allow for it, and a scale of 0
    // leaves no inverse matrix to turn normals with. The card turned by 180 degrees shows its back
    // and stays unseen.
    const Color32 plain = image.At(50, 80);
    EXPECT_GT(plain.R, 200);
    EXPECT_THAT(image.At(20, 50), Black);
    EXPECT_THAT(image.At(50, 50), IsColor(plain.R, plain.G, plain.B));
    EXPECT_THAT(image.At(80, 50), IsColor(plain.R, plain.G, plain.B));
}

TEST_F(DrawingTest, OpaqueThingsHideAndTransparentOnesBlendByOrderThenDistance) {
    const Image image = Show(R"(
  - { from: Film, position: [-3, 0, 0], MeshRenderer: { Tint: [1, 0, 0, 0.5] } }
  - { from: Film, position: [-3, 0, 1], MeshRenderer: { Tint: [0, 1, 0, 1] } }

  - { from: Film, position: [0, 0, 1], MeshRenderer: { Tint: [0, 0, 1], SortingOrder: 1 } }
  - { from: Film, position: [0, 0, 0] }

  - { from: Card, position: [3, 0, 0], MeshRenderer: { Tint: [1, 0, 0] } }
  - { from: Card, position: [3, 0, 1] }
  - { from: Film, position: [3, 0, 1], MeshRenderer: { SortingOrder: 9 } }

  - { from: Film, position: [0, 3], name: Older }
  - { from: Film, position: [0, 3], MeshRenderer: { Tint: [0, 1, 0] } })");
    // Half red over full green gives half of each, although the nearer film is listed first: with
    // equal sorting orders, the farther one is drawn before it.
    EXPECT_THAT(image.At(20, 50), IsColor(128, 128, 0));
    // The higher sorting order puts the blue film on top even though it is farther away.
    EXPECT_THAT(image.At(50, 50), Blue);
    // The opaque red card hides the film behind it by depth, which no sorting order overrides.
    EXPECT_THAT(image.At(80, 50), Red);

    // Two films with the same order and distance keep their order in the scene, so switching the
    // older one off and on must not lift it above the green one.
    ObjectAt("Older").SetActive(false);
    ObjectAt("Older").SetActive(true);
    EXPECT_THAT(Draw().At(50, 80), Green);
}

TEST_F(DrawingTest, SubMeshesTakeTheirOwnMaterialsAndPropertyBlocks) {
    Show(R"(
  - name: Pair
    MeshFilter: { Mesh: { Vertices: [[0, -4], [-4, 0], [0, 4], [4, 0]], SubMeshes: [[0, 1, 2], [0, 2, 3]] } }
    MeshRenderer: { Materials: [Unlit, { Shader: Unlit, _Color: [0, 1, 0] }] }
  - { from: Card, position: [4, 4] })");
    const auto colors = [&] {
        // These pixels lie in the left triangle, in the right triangle and on a separate card that
        // also uses Unlit. The card has to stay white, since a property block belongs to its
        // renderer and not to the shared material.
        const Image image = Draw();
        return std::array{image.At(30, 50), image.At(70, 50), image.At(90, 90)};
    };
    EXPECT_THAT(colors(), testing::ElementsAre(White, Green, White));

    PropertyBlock block;
    block.SetColor("_Color", {1, 0, 0});
    // Given an index, the block affects just that sub-mesh; the later call without one reaches
    // both, including the one that was red.
    ComponentAt<MeshRenderer>("Pair").SetProperties(block, 0);
    EXPECT_THAT(colors(), testing::ElementsAre(Red, Green, White));
    block.SetColor("_Color", {0, 0, 1});
    ComponentAt<MeshRenderer>("Pair").SetProperties(block);
    EXPECT_THAT(colors(), testing::ElementsAre(Blue, Blue, White));
}

TEST_F(DrawingTest, SpritesKeepTheirBordersWhenSlicedAndRepeatWhenTiled) {
    const Image image = Show(R"(
  - position: [-5, 1]
    SpriteRenderer:
      Sprite: { Texture: Quarters.svg, Pivot: 0, PixelsPerUnit: 8, Border: [10, 0, 0, 0] }
      DrawMode: Sliced
      Size: [9, 2]
  - position: [-5, -5]
    SpriteRenderer: { Sprite: { Texture: Quarters.svg, Pivot: 0, PixelsPerUnit: 8 }, DrawMode: Tiled, Size: [5, 2] }
  - position: [3, -3]
    SpriteRenderer: { Sprite: { Texture: Quarters.svg, Rect: [0, 0, 8, 8], PixelsPerUnit: 4 }, Size: 9 })");
    // At 8 pixels per unit the left border of 10 pixels is 1.25 units wide and keeps its size.
    // Pixel 20 is 2 units in and thus already in the stretched green part, whereas plain
    // stretching from 2 to 9 units would still show red there. The sprite ends at x = 4, pixel 90.
    EXPECT_THAT((std::array{image.At(5, 75), image.At(20, 75), image.At(85, 75), image.At(95, 75)}),
                testing::ElementsAre(Red, Green, Green, Black));
    // One tile is 2 units or 20 screen pixels wide, half red and half green in its top row. A
    // width of 5 units makes two and a half tiles, so the last one is cut off after its red half
    // at pixel 50.
    EXPECT_THAT((std::array{image.At(15, 15), image.At(25, 15), image.At(35, 15), image.At(47, 15), image.At(55, 15)}),
                testing::ElementsAre(Green, Red, Green, Red, Black));
    // In the plain draw mode Size has no effect: 8 pixels at 4 per unit stay 2 units wide, from
    // pixel 70 to 90. The Rect counts from the bottom left, where the picture is blue.
    EXPECT_THAT(image.At(87, 27), Blue);
    EXPECT_THAT(image.At(93, 27), Black);
}

TEST_F(DrawingTest, CamerasDrawByDepthWithinTheirViewportsAndMasks) {
    const Image image = Show(R"(
  - { from: Eye, Camera: { Depth: 2, Clear: Depth, CullingMask: [Other], OrthographicSize: 10 } }
  - { from: Eye, Camera: { Depth: 1, Viewport: [0.8, 0, 0.2, 0.5], Background: [0, 0, 1], CullingMask: None } }
  - { from: Card, scale: 4, MeshRenderer: { Tint: [1, 0, 0] } }
  - { from: Card, layer: Other, position: [0, 0, 5], MeshRenderer: { Tint: [0, 1, 0] } })");
    // The camera of depth 2 draws last and has cleared the depth, so its green card covers the
    // nearer red one.
    EXPECT_THAT(image.At(50, 50), Green);
    // With an OrthographicSize of 10 a unit is 5 pixels, so the green card ends at pixel 55; at
    // the usual size it would reach 60 and cover this pixel.
    EXPECT_THAT(image.At(58, 50), Red);
    // The viewport takes in columns from 80 on and rows below 50. The three pixels around its
    // corner show that it is cut exactly there.
    EXPECT_THAT(image.At(80, 49), Blue);
    EXPECT_THAT(image.At(79, 49), Black);
    EXPECT_THAT(image.At(80, 50), Black);
}

TEST_F(DrawingTest, AnIdleCameraKeepsThePictureButUncoveredPixelsTurnBlack) {
    Show("\n  - { from: Card, scale: 10 }");
    Eye().Clear = ClearMode::Nothing;
    Eye().CullingMask = LayerMask::None();
    // The camera neither clears nor draws, so the white card of the frame before remains.
    EXPECT_THAT(Draw().At(5, 50), White);

    Eye().Viewport = {0.25f, 0, 0.5f, 1};
    // The viewport now begins at column 25, which leaves column 5 to no camera.
    EXPECT_THAT(Draw().At(5, 50), Black);
}

TEST_F(DrawingTest, ARenderTextureCanBeShownAndReadBack) {
    Scene().Assets().AddFile("RenderTextures.yaml", "Feed: { Size: [20, 20] }");
    Show(R"(
  - { from: Eye, name: Studio, Camera: { TargetTexture: Feed, Background: [0, 0, 1], CullingMask: [Other] } }
  - { from: Card, layer: Other, position: [2.5, 2.5, 1], scale: 5, MeshRenderer: { Tint: [1, 0, 0] } }
  - { from: Card, position: [-2.5, -2.5], scale: 5, MeshRenderer: { Material: { Shader: Unlit, _MainTex: Feed } } })");
    // Studio has the same depth as Eye, so the second frame makes sure that the feed was filled
    // before the screen shows it.
    const Image screen = Draw();
    // The red card fills the upper right quarter of the feed, and the feed lies on the lower left
    // quarter of the screen. A feed shown upside down would swap these two colours.
    EXPECT_THAT(screen.At(40, 40), Red);
    EXPECT_THAT(screen.At(40, 10), Blue);

    Camera& studio = ComponentAt<Camera>("Studio");
    studio.Background = {0, 1, 0};
    // Render draws the camera right away, so the new background is in the texture without another
    // frame.
    studio.Render();
    const Image feed = RenderSystem::Current().ReadPixels(*studio.TargetTexture).value();
    EXPECT_THAT(feed.At(15, 15), Red);
    EXPECT_THAT(feed.At(15, 5), Green);
}

TEST_F(DrawingTest, ARenderTextureIsSmoothedAsTheScreenIs) {
    // The texture fills the screen pixel for pixel, and the card's right edge runs down the middle of its column 60.
    Scene().Assets().AddFile("RenderTextures.yaml", "Feed: { Size: [100, 100] }");
    Show(R"(
  - { from: Eye, name: Studio, Camera: { TargetTexture: Feed, CullingMask: [Other], Depth: -1 } }
  - { from: Card, layer: Other, position: [0.05, 0, 1] }
  - { from: Card, scale: 10, MeshRenderer: { Material: { Shader: Unlit, _MainTex: Feed } } })");
    const RenderTexture& feed = *ComponentAt<Camera>("Studio").TargetTexture;
    const auto edges = [&] {
        const Image screen = Draw();
        return std::array{screen.At(60, 50), RenderSystem::Current().ReadPixels(feed).value().At(60, 50)};
    };
    // The card covers half of each pixel in column 60, and white over black at half coverage is
    // 128, both in the texture and on the screen.
    EXPECT_THAT(edges(), testing::Each(IsColor(128, 128, 128)));
    RenderSystem::Current().SetQualityIndex(0);
    // Without smoothing a pixel is either covered or not. The edge runs exactly through its
    // centre, so either answer is accepted.
    EXPECT_THAT(edges(), testing::Each(testing::AnyOf(Black, White)));
}

TEST_F(DrawingTest, SeeThroughThingsLookTheSameThroughARenderTexture) {
    // On white: orange films straight on the left, and on the right a clear texture that holds one at half alpha, then
    // a copy of that texture.
    Scene().Assets().AddFile("RenderTextures.yaml", "Feed: { Size: [20, 20] }\nCopy: { Size: [20, 20] }");
    Show(R"(
  - { from: Eye, name: Studio, position: [100, 0, -10], Camera: { TargetTexture: Feed, Background: [0, 0, 0, 0], Depth: -1 } }
  - { from: Film, position: [100, 0], scale: 20, MeshRenderer: { Tint: [1, 0.5, 0, 0.5] } }
  - { from: Card, position: [0, 0, 1], scale: 10 }
  - { from: Film, position: [-2.5, 0], MeshRenderer: { Tint: [1, 0.5, 0, 0.5] } }
  - { from: Film, position: [-2.5, 2.5], MeshRenderer: { Tint: [1, 0.5, 0, 0.25] } }
  - { from: Film, position: [2.5, 0], MeshRenderer: { Material: &feed { Shader: Sprite, _MainTex: Feed } } }
  - { from: Film, position: [2.5, 2.5], MeshRenderer: { Material: *feed, Tint: [1, 1, 1, 0.5] } }
  - { from: Film, position: [2.5, -2.5], MeshRenderer: { Material: { Shader: Sprite, _MainTex: Copy } } })");
    AssetStore& textures = Scene().Assets();
    // Show has already drawn a frame, so Feed holds its picture by the time it is copied.
    RenderSystem::Current().Blit(*textures.Get<RenderTexture>("Feed"), textures.Get<RenderTexture>("Copy").get());
    const Image image = Draw();
    // White under (1, 0.5, 0) at alpha a is 255 (1, 1 - a / 2, 1 - a).
    EXPECT_THAT(image.At(25, 50), IsColor(255, 191, 128));
    EXPECT_THAT(image.At(75, 50), IsColor(255, 191, 128));
    EXPECT_THAT(image.At(75, 25), IsColor(255, 191, 128));
    // The feed's alpha of 0.5 under a tint of 0.5 makes 0.25, so the right side must match the
    // film of alpha 0.25 on the left: 255 * 0.875 = 223 and 255 * 0.75 = 191.
    EXPECT_THAT(image.At(25, 75), IsColor(255, 223, 191));
    EXPECT_THAT(image.At(75, 75), IsColor(255, 223, 191));
}

// Multiplies the camera's picture by red: white turns red while black stays black, which proves
// that the source was read and not just painted over.
class RedFilter : public Component, public PostRenderEffect {
    void OnPostRender(const RenderTexture& source, const RenderTexture* destination) override {
        Material filter(Shader::Find("Unlit"));
        filter.SetColor("_Color", {1, 0, 0});
        RenderSystem::Current().Blit(source, destination, &filter);
    }
};

/// A green square over a blue one, though it is farther away, in screen pixels.
class Badge : public Renderer {
    bool IsOverlay() const override { return true; }
    void Submit(DrawList& list) override {
        DrawItem item{.Mesh = mQuad.get(), .Material = RenderSystem::Current().BuiltInMaterial("Sprite").get()};
        item.ToWorld = ComposeMatrix({20, 70, 0}, {}, Vec3(20));
        item.Tint = {0, 0, 1};
        list.Add(item);
        // Added second, the green square must win over the blue one despite its z of 500, because
        // the overlay goes by the order of adding and not by depth.
        item.ToWorld = ComposeMatrix({20, 70, 500}, {}, Vec3(10));
        item.Tint = {0, 1, 0};
        list.Add(item);
    }

    std::shared_ptr<Mesh> mQuad = Primitives::Quad();
};

TEST_F(DrawingTest, EffectsReworkTheCamerasPictureAndTheOverlayComesAfterAtAnyScale) {
    // The card fills the upper half of the view, one unit in front of the camera, and leaves the
    // lower half black.
    Show("\n  - { from: Card, position: [0, 2.5, -9], scale: [10, 5, 1] }");
    RedFilter& filter = Eye().GetObject().AddComponent<RedFilter>();
    Create<Badge>();

    for (const int scale : {1, 3}) {
        const Image image = RenderSystem::Current().CaptureScreen(scale).value();
        ASSERT_EQ(image.Width, 100 * scale);
        // The blue square spans pixels 10 to 30 around x = 20. At scale 3 that becomes 30 to 90,
        // so pixel 29 is still the red picture, and 30 is the badge, which the filter has left
        // alone.
        EXPECT_THAT(image.At(10 * scale - 1, 70 * scale), Red);
        EXPECT_THAT(image.At(10 * scale, 70 * scale), Blue);
        EXPECT_THAT(image.At(20 * scale, 70 * scale), Green);
        EXPECT_THAT(image.At(20 * scale, 30 * scale), Black);
    }
    // A capture at three times the size must leave the screen itself at its own size.
    EXPECT_EQ(mDrawing->Graphics().ReadScreen().Width, 100);
    filter.SetEnabled(false);
    EXPECT_THAT(Draw().At(50, 70), White);
}

TEST_F(DrawingTest, TheSkyLiesBehindEverythingAndTurns) {
    const Image before = Show(R"(
  - { Environment: { Skybox: { Shader: Sky, _MainTex: Quarters.svg, _Rotation: 90 } } }
  - { from: Card, position: [0, 0, 980] })");
    EXPECT_THAT(before.At(50, 90), Green);
    EXPECT_THAT(before.At(50, 10), White);
    // Half a turn brings the other half of the sky picture into view, so green over white becomes
    // red over blue.
    Environment::Current()->Skybox->SetFloat("_Rotation", 270);
    const Image after = Draw();
    EXPECT_THAT(after.At(50, 90), Red);
    EXPECT_THAT(after.At(50, 10), Blue);
    // Even at z = 980 the card stays in front of the sky.
    EXPECT_THAT(after.At(50, 55), White);
}

TEST_F(DrawingTest, ShadowsFallAwayFromTheSunWithSoftEdgesAndNoSpeckles) {
    // The caster is out of sight to the left, and its shadow covers the wall from x = -1 to 1.
    Show(R"(
  - { Environment: { SunAngles: [0, 45, 0], ShadowSoftness: 0.6 } }
  - { from: Card, name: Wall, scale: 10, MeshRenderer: { Material: { _Color: [0.6, 0.6, 0.6] } } }
  - { from: Card, name: Caster, position: [-7, 0, -7] })");
    // Starts at 1 because level 0 has no shadows, as the end of the test shows.
    for (int quality = 1; quality < std::ssize(QualityLevels); ++quality) {
        SCOPED_TRACE(QualityLevels[quality].Name);
        RenderSystem::Current().SetQualityIndex(quality);
        const Image image = Draw();
        // The sun shines equally along +x and +z, so the shadow of the caster at (-7, -7) lands on
        // the wall at x = 0. Pixel 50 is inside it and pixel 90 well outside.
        const int lit = image.At(90, 50).R, dark = image.At(50, 50).R;
        EXPECT_LT(dark, lit - 30);
        int blurred = 0;
        // Walks up from the middle of the shadow across its upper edge near row 60 and counts the
        // pixels that are neither fully dark nor fully lit.
        for (int y = 50; y < 70; ++y) blurred += image.At(50, y).R > dark + 1 && image.At(50, y).R < lit - 1;
        EXPECT_GE(blurred, 4);
        // Row 20 lies below the shadow, so any pixel that differs there would be the wall
        // shadowing itself.
        for (int x = 0; x < 100; ++x) ASSERT_NEAR(image.At(x, 20).R, lit, 1);
    }

    const auto hasShadow = [&] { return Draw().At(50, 50) != Draw().At(90, 50); };
    // Switching off either end, the casting or the receiving, is enough to remove the shadow.
    for (bool* flag :
         {&ComponentAt<MeshRenderer>("Caster").CastsShadows, &ComponentAt<MeshRenderer>("Wall").ReceivesShadows}) {
        *flag = false;
        EXPECT_FALSE(hasShadow());
        *flag = true;
    }
    RenderSystem::Current().SetQualityIndex(0);
    EXPECT_FALSE(hasShadow());
}

TEST_F(DrawingTest, FogThickensDownwardAndWithDistance) {
    const Image image = Show(R"(
  - { Environment: { FogColor: [0, 0, 1], FogTop: 0, FogBottom: -4, FogStart: 20, FogEnd: 30 } }
  - { from: Card, scale: [2, 10, 1], MeshRenderer: &glow { Material: { _Color: [0, 0, 0], _Specular: 0, _Emission: [1, 0, 0] } } }
  - { from: Card, position: [3, 3, 25], MeshRenderer: *glow })");
    // The cards only emit red, so light does not disturb the mix. This point is at y = 1, above
    // the top of the fog, and at distance 10 also ahead of its start.
    EXPECT_THAT(image.At(50, 60), Red);
    // Height -2 is halfway between the top at 0 and the bottom at -4, so fog and card share the
    // pixel equally.
    EXPECT_THAT(image.At(50, 30), IsColor(128, 0, 128, 8));
    EXPECT_THAT(image.At(50, 5), Blue);
    // Above the height fog, but at distance 35 and so beyond the end at 30.
    EXPECT_THAT(image.At(80, 80), Blue);
}

TEST_F(DrawingTest, QualityDecidesWhetherEdgesAreSmoothed) {
    // The card's right edge runs down the middle of pixel column 60.
    EXPECT_THAT(Show("\n  - { from: Card, position: [0.05, 0] }").At(60, 50), IsColor(128, 128, 128));
    RenderSystem::Current().SetQualityIndex(0);
    EXPECT_THAT(Draw().At(60, 50), testing::AnyOf(Black, White));
    EXPECT_THROW(RenderSystem::Current().SetQualityIndex(99), Error);
}

TEST_F(DrawingTest, OnlyWhatChangedIsUploadedAndOnlyWhatShowsIsDrawn) {
    Show(R"(
  - { from: Card, name: Card, MeshRenderer: { Material: { Shader: Unlit, _MainTex: Quarters.svg } } }
  - { from: Card, position: [7, 0] })");
    Draw();
    // The frame before has already uploaded everything. The second card begins at x = 6, outside
    // the view that ends at 5, so one draw call remains.
    EXPECT_EQ(Stats().Uploads, 0);
    EXPECT_EQ(Stats().DrawCalls, 1);

    const std::shared_ptr<Texture> texture = ComponentAt<MeshRenderer>("Card").Material()->MainTexture();
    const std::vector<Color32> green(8 * 8, {0, 255, 0, 255});
    // The two calls together turn the left half of the texture green, upper quarter first.
    texture->SetPixels(0, 8, 8, 8, green);
    texture->SetPixels(0, 0, 8, 8, green);
    ComponentAt<MeshFilter>("Card").Mesh->SetColors(std::vector<Color>(4, {1, 0.5f, 1}));
    const Image image = Draw();
    // Both texture changes go up as one upload and the mesh colours as the other. Green times the
    // vertex colour (1, 0.5, 1) gives (0, 128, 0).
    EXPECT_EQ(Stats().Uploads, 2);
    EXPECT_THAT(image.At(45, 45), IsColor(0, 128, 0));
    EXPECT_THAT(image.At(45, 55), IsColor(0, 128, 0));
}

TEST_F(DrawingTest, GlObjectsGoWithTheirAssetsAndAssetsOutliveTheirContext) {
    const auto countAfterShowing = [&](const std::string& scene) {
        Scene().Load(scene);
        Step();
        return mDrawing->Graphics().LiveObjectCount();
    };
    // The first round creates whatever is kept between scenes. After that, coming back to the same
    // scene must give the same count, or objects of the scene before have been left behind.
    countAfterShowing("Lighting");
    const int settled = countAfterShowing("SpriteRenderers");
    countAfterShowing("Lighting");
    EXPECT_EQ(countAfterShowing("SpriteRenderers"), settled);

    const Image before = Draw();
    // Replaces the context while the scene and its assets stay alive, so they have to be uploaded
    // again and yield the same picture to the pixel.
    mDrawing.emplace();
    EXPECT_TRUE(Draw().Pixels == before.Pixels);
}

TEST_F(DrawingTest, AShaderThatDoesNotCompileIsReportedOnceAndTheRestIsDrawn) {
    Scene().Assets().AddFile("Shaders/Bad.shader", "#include \"Include/Flat.glsl\"\n\nnonsense here;");
    Show("\n  - { from: Card }\n  - { from: Card, position: [0, 0, -1], MeshRenderer: { Material: Bad } }");
    // The card with the bad shader lies in front, so white here means that it was left out and the
    // one behind it drawn.
    EXPECT_THAT(Draw().At(50, 50), White);
    // Two frames have been drawn by now, yet exactly one error is expected.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::ContainsRegex("'Bad'.* 0:3\\(.*0: Bad.shader")));
}

TEST_F(DrawingTest, WildValuesAndTheSmallestScreenAreSurvived) {
    Show(R"(
  - { name: Tiles, SpriteRenderer: { Sprite: Quarters.svg, DrawMode: Tiled, Size: [1e30, -3] } }
  - { from: Card, name: Lost }
  - { from: Card, scale: 0, MeshRenderer: { Material: Lit } })");
    // Show has already drawn the huge and negative sizes; now infinity and NaN follow, along with
    // a mesh that has no finite corner.
    ComponentAt<SpriteRenderer>("Tiles").SetSize({Infinity, std::nanf("")});
    ComponentAt<MeshFilter>("Lost").Mesh->SetVertices(std::vector<Vec3>(4, Vec3(std::nanf(""))));
    Device().SetScreenSize({1, 1});
    // The picture must consist of exactly one pixel, and nothing may have been drawn on it.
    EXPECT_THAT(Draw().Pixels, testing::ElementsAre(Black));
}

}  // namespace
}  // namespace Engine
