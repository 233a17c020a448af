/*
 * Checks how materials, shaders, meshes, textures and sprites come out of asset files and scene
 * text, without a graphics context. Files are added to the scene's asset store in memory, then
 * fetched directly or through a loaded scene. Covered are inherited values, error messages that
 * point at a file and line, the sharing and release of assets, and sprite bounds.
 */
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

using RenderingAssets = Testing::SceneTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(RenderingAssets, MaterialsInheritValuesAndFallBackOnTheShadersDefaults) {
    // The shader includes itself by its path below Shaders, so loading has to end in spite of the
    // circle.
    Scene().Assets().AddFile("Shaders/Game/Glass.shader", R"(
#include "Include/Lit.glsl"
#include "Include/Transparent.glsl"
#include "Game/Glass.shader"
#pragma cull Front
uniform float _Rim = 0.75;  // Declared again.
uniform vec2 _Slant = vec2(-1, 2.5);)");
    Scene().Assets().AddFile("Materials.yaml", R"(
Glass: { Shader: Game/Glass, _Color: "#FF0000", _Specular: 0.5 }
Green: { From: Glass, _Color: [0, 1, 0], Queue: 3100 })");

    const auto glass = Scene().Assets().Get<Material>("Glass"), green = Scene().Assets().Get<Material>("Green");
    EXPECT_EQ(glass->GetColor("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(glass->Queue(), RenderQueue::Transparent);
    EXPECT_EQ(green->Name(), "Green");
    EXPECT_EQ(green->GetColor("_Color"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(green->Queue(), 3100);
    // Green sets neither of these: _Specular comes from Glass, which it inherits from, and _Rim
    // from the default in the shader. The two numbers of _Slant are filled up with zeros to a
    // Vec4.
    EXPECT_EQ(green->GetFloat("_Specular"), 0.5f);
    EXPECT_EQ(green->GetFloat("_Rim"), 0.75f);
    EXPECT_EQ(green->GetVector("_Slant"), Vec4(-1, 2.5f, 0, 0));
    EXPECT_EQ(green->Shader()->Source().State,
              (RenderState{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, DepthMode::Test, CullMode::Front}));
    EXPECT_EQ(Shader::Find("Game/Nothing"), nullptr);
}

TEST_F(RenderingAssets, MistakesNameTheirPlace) {
    Scene().Assets().AddFile("Broken.png", "not a picture");
    Scene().Assets().AddFile("Shaders/Cull.shader", "\n#pragma cull Sideways");
    Scene().Assets().AddFile("Shaders/Short.shader", "uniform vec3 _A = vec3(1, 2);");
    Scene().Assets().AddFile("Shaders/Lost.shader", "#include \"Gone.glsl\"");
    const std::pair<std::string, std::string> cases[] = {
        {"MeshRenderer: { Material: { _Colour: 1 } }", "has no '_Colour'; it has From, Shader, Queue, _MainTex"},
        {"MeshRenderer: { Material: Cull }", "Cull.shader:2: 'Sideways' is none of Off, Back, Front"},
        {"MeshRenderer: { Material: Short }", "Short.shader:1: the default of _A needs 3 numbers"},
        {"MeshRenderer: { Material: Lost }", "Lost.shader:1: there is no file Shaders/Gone.glsl"},
        {"MeshFilter: { Mesh: { Shape: Torus } }", "one of Quad, Cube"},
        {"MeshFilter: { Mesh: { Vertices: [0, 1, 2], Triangles: [0, 1, 3] } }", "no vertex 3"},
        {"SpriteRenderer: { Sprite: Broken.png }", "Broken.png is not a sound PNG, JPG or SVG image"},
    };
    for (const auto& [component, message] : cases) {
        // The component lands on the second line of the text, hence the Test.yaml:2 that each
        // message must contain besides its own part.
        const std::string file = "children:\n  - " + component;
        EXPECT_THAT([&] { LoadText(file); },
                    ThrowsMessage<Error>(testing::AllOf(HasSubstr("Test.yaml:2"), HasSubstr(message))));
    }
}

TEST_F(RenderingAssets, CopiesShareAssetsWhichGoWithTheirLastUser) {
    // Counts are compared with those at the start, so assets that were already alive do not
    // matter.
    const int meshes = Mesh::LiveCount(), textures = Texture::LiveCount();
    LoadText(R"(
children:
  - name: A
    MeshFilter: { Mesh: Cube }
    MeshRenderer: { Materials: [Unlit, { _MainTex: Rendering/Tile.svg }] })");
    SceneObject& copy = Scene().Copy(ObjectAt("A"));
    EXPECT_EQ(copy.GetComponent<MeshRenderer>()->Materials(), ComponentAt<MeshRenderer>("A").Materials());
    // Two objects use the cube and the tile, yet each count rises by one, as the copy refers to
    // the same assets.
    EXPECT_EQ(Mesh::LiveCount(), meshes + 1);
    EXPECT_EQ(Texture::LiveCount(), textures + 1);

    Scene().Destroy(ObjectAt("A"));
    Scene().Destroy(copy);
    Step();
    EXPECT_EQ(Mesh::LiveCount(), meshes);
    EXPECT_EQ(Texture::LiveCount(), textures);
}

TEST_F(RenderingAssets, WithoutGraphicsBoundsAreKnownAndThereAreNoPixels) {
    LoadText(R"(
children:
  - { name: A, position: [1, 0], scale: 2, SpriteRenderer: { Sprite: { Texture: Rendering/Tile.svg, Pivot: 0, PixelsPerUnit: 64 } } })");
    Step();
    // Pivot 0 puts the sprite's lower left corner at the object's position (1, 0). At scale 2 its
    // 4 units are 2 unscaled ones, or 128 pixels at 64 per unit.
    EXPECT_EQ(ComponentAt<SpriteRenderer>("A").Bounds(), Bounds::FromMinMax({1, 0, 0}, {5, 4, 0}));
    EXPECT_FALSE(RenderSystem::Current().CaptureScreen());
}

}  // namespace
}  // namespace Engine
