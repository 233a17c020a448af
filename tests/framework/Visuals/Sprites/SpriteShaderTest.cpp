/*
 * Draws a plain orange square with different materials and compares pixels with values worked out
 * by hand or by the processor. StartSquare sets up the scene; tests then switch material or
 * shader, set properties through the sprite and draw again. Other tests cover the tables that link
 * shader types, names and properties, and the place where a colour is stored. The camera shows ten
 * pixels to a unit, so the square ends 20 pixels from the middle at (100, 50).
 */
#include "engine/Rendering/Material.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "framework/Visuals/Sprites/AnySprite.h"
#include "tests/Support/Drawing.h"
#include "tests/framework/Visuals/CameraSceneTest.h"

namespace Corvand::Visuals {
namespace {

using namespace Testing;
using enum ShaderProps;
using testing::StrEq;
using testing::ThrowsMessage;

class SpriteShaderTest : public CameraSceneTest {
protected:
    /// A square of one colour, four units wide, in the middle of a dark grey screen.
    AnySprite& StartSquare(const std::string& material) {
        // Four pixels at one pixel per unit make four units. The fill is (204, 102, 51) and the
        // background (64, 64, 64), the numbers that come back in the pixel checks.
        Scene().Assets().AddFile("Orange.svg",
                                 R"(<svg width="4" height="4"><rect width="4" height="4" fill="#CC6633"/></svg>)");
        Start(
            "  - { name: Square, PureSprite: {}, SpriteRenderer: { Sprite: { Texture: Orange.svg, PixelsPerUnit: 1 }, "
            "Material: " +
                material + " } }",
            R"(Camera: { Background: "#404040" })");
        return ComponentAt<AnySprite>("Square");
    }

    std::shared_ptr<Engine::Material> MaterialNamed(const std::string& name) {
        return Scene().Assets().Get<Engine::Material>(name);
    }
};

TEST_F(SpriteShaderTest, EveryFamilyHasAShaderThatDeclaresItsProperties) {
    for (const auto& [name, type] : Engine::EnumEntries<ShaderTypes>()) {
        SCOPED_TRACE(name);
        auto shader = AnySprite::GetShaderOfShaderType(type);
        // These two families are recognised by the beginning of a shader's name and have no single
        // shader of their own, so the lookup by type gives null and one is found by name instead.
        const bool isKnownByPrefix = type == ShaderTypes::Lettra || type == ShaderTypes::GaussianBlur;
        ASSERT_EQ(shader == nullptr, isKnownByPrefix);
        if (isKnownByPrefix) shader = Engine::Shader::Find(type == ShaderTypes::Lettra ? "Lettro" : "UI/Blur");

        EXPECT_EQ(AnySprite::GetShaderTypeOfShader(shader.get()), type);
        // Catches a property that the table lists but the shader does not declare.
        for (const auto* property : ShaderTables::PropertiesOf(type)) {
            EXPECT_TRUE(shader->FindProperty(property->Name)) << property->Name;
        }
    }
    EXPECT_EQ(ShaderTables::TypeOfName("UI/BlurFast"), ShaderTypes::GaussianBlur);
    EXPECT_EQ(ShaderTables::TypeOfName("Vantor/MaskColorStoreSprite"), ShaderTypes::Mask);
    // A name that is not known falls back to Basic, even if it begins like that of another family.
    EXPECT_EQ(ShaderTables::TypeOfName("Vantor/SkewSprite2"), ShaderTypes::Basic);
}

TEST_F(SpriteShaderTest, UnsetVectorsLeaveThePictureAsItIs) {
    Drawing drawing;
    AnySprite& sprite = StartSquare("Vantor/BasicSprite");
    for (const char* name : {"Vantor/Combine2Sprite", "Vantor/MaskSprite", "Vantor/MaskColorStoreSprite",
                             "Vantor/SkewSprite", "UI/Blur", "Vantor/TransparentUnlitMesh", "Vantor/BlobMesh"}) {
        sprite.SetMaterial(MaterialNamed(name));
        const Engine::Image picture = drawing.Draw();
        // One point just inside a corner of the square and one just outside its right edge, so a
        // picture shifted, shrunk or clipped by a vector left at its default would be noticed.
        EXPECT_THAT(picture.At(118, 68), IsColor(204, 102, 51)) << name;
        EXPECT_THAT(picture.At(122, 68), IsColor(64, 64, 64)) << name;
    }
}

TEST_F(SpriteShaderTest, PropertiesReachThePicture) {
    Drawing drawing;
    AnySprite& sprite = StartSquare("Vantor/ClipOverlaySprite");
    sprite.SetShaderColor(ColorOverlay, {0, 0, 1, 0.5f});
    sprite.SetShaderVector4(ClipRect, {-5, -5}, {6, 10});
    // Half of the orange and half of pure blue: (204 / 2, 102 / 2, (51 + 255) / 2). The clip runs
    // from x = -5 to -5 + 6 = 1, which is pixel 110, so the point at 105 is kept and the one at
    // 115 is not.
    EXPECT_THAT(drawing.Draw().At(105, 50), IsColor(102, 51, 153));
    EXPECT_THAT(drawing.Draw().At(115, 50), IsColor(64, 64, 64));

    sprite.SetMaterial(MaterialNamed("Vantor/ColorDodgeSprite"));
    // The grey is divided by one minus the sprite's channel: 64 / 0.6 = 107 and 64 / 0.8 = 80. Red
    // would give 64 / 0.2 = 320 but ends at twice the grey, 128.
    EXPECT_THAT(drawing.Draw().At(100, 50), IsColor(128, 107, 80));

    sprite.SetShader(AnySprite::GetShaderOfShaderType(ShaderTypes::Skew));
    sprite.SetShaderFloat(HorizontalSkew, 1);
    // A row moves sideways by its height above the middle. At y = 65 that is 1.5 units to the
    // right, which brings the square over pixel 130; at y = 35 it is 1.5 to the left, which
    // uncovers pixel 110.
    EXPECT_THAT(drawing.Draw().At(130, 65), IsColor(204, 102, 51));
    EXPECT_THAT(drawing.Draw().At(110, 35), IsColor(64, 64, 64));
}

TEST_F(SpriteShaderTest, TheHueShadersAgreeWithTheProcessor) {
    Drawing drawing;
    AnySprite& sprite = StartSquare("Vantor/BasicSprite");
    for (const char* name : {"Vantor/HSBSprite", "Vantor/HSBShadow"}) {
        sprite.SetMaterial(MaterialNamed(name));
        // Includes both ends and the middle of the range, where an offset that wraps round would
        // jump.
        for (const float offset : {0.0f, 0.3f, 0.5f, 0.7f, 1.0f}) {
            sprite.SetShaderColor(RC, {0.1f, 0.5f, 0.3f, offset});
            sprite.SetShaderColor(GC, {1, -0.2f, 0, 1 - offset});
            sprite.SetShaderColor(BC, {0.5f, 0.25f, 1, offset});
            // The input is the square's fill as fractions, so the processor and the shader start
            // from the same colour.
            const Engine::Color32 expected = ToColor32(sprite.GetHSBSpritePixel({0.8f, 0.4f, 0.2f}));
            EXPECT_THAT(drawing.Draw().At(100, 50), IsColor(expected.R, expected.G, expected.B)) << name << offset;
        }
    }
    const Engine::Color stored{0.7f, 0.3f, 0.5f, 0.3f};
    // For RC the alpha alone is moved by a half, 0.3 to 0.8. For SC the four channels are moved
    // and wrapped at 1, so 0.7 becomes 0.2 and 0.5 becomes 0.
    EXPECT_THAT(AnySprite::ConvertHSBSpriteColorToShader(RC, stored).ToVec4(), IsNear(0.7f, 0.3f, 0.5f, 0.8f));
    const Engine::Color written = AnySprite::ConvertHSBSpriteColorToShader(SC, stored);
    EXPECT_THAT(written.ToVec4(), IsNear(0.2f, 0.8f, 0, 0.8f));
    // Moving by a half twice is a full turn, so converting back must return the stored colour.
    EXPECT_THAT(AnySprite::ConvertShaderToHSBSpriteColor(SC, written).ToVec4(), IsNearVector(stored.ToVec4()));
}

TEST_F(SpriteShaderTest, TheColourGoesToTheSpriteRendererOrElseToTheFirstMaterial) {
    Start(R"(
  - { name: Sprite, SpriteRenderer: {}, PureSprite: {} }
  - { name: Mesh, MeshRenderer: { Materials: [Unlit, Unlit] }, PureSprite: {} }
  - { name: Text, MeshRenderer: { Material: Lettro }, PureSprite: {} }
)");
    const Engine::Color red{1, 0, 0};
    for (const char* name : {"Sprite", "Mesh", "Text"}) ComponentAt<AnySprite>(name).SetColor(red);
    EXPECT_EQ(ComponentAt<Engine::SpriteRenderer>("Sprite").Color, red);
    // The colour must be stored in one place; a second copy among the renderer's properties could
    // tint the sprite twice.
    EXPECT_FALSE(ComponentAt<Engine::Renderer>("Sprite").Properties().GetColor("_Color"));
    EXPECT_EQ(ComponentAt<Engine::Renderer>("Mesh").Properties(0).GetColor("_Color"), red);
    // The second material has the same shader but must keep white.
    EXPECT_EQ(ComponentAt<Engine::Renderer>("Mesh").Properties(1).GetColor("_Color"), Engine::Color::White());
    EXPECT_TRUE(ComponentAt<Engine::Renderer>("Text").Properties().IsEmpty());
}

TEST_F(SpriteShaderTest, ANewMaterialDoesNotBringAFadedSpriteBack) {
    AnySprite& sprite = StartSquare("Vantor/BasicSprite");
    sprite.SetLocalTransparency(0);
    sprite.SetMaterial(MaterialNamed("Vantor/MaskSprite"));
    // Changing the material writes the colour again, and that write has to include the current
    // transparency.
    EXPECT_EQ(sprite.SpriteRenderer()->Color.A, 0);
}

TEST_F(SpriteShaderTest, APropertyOfTheWrongKindIsNamed) {
    AnySprite& sprite = StartSquare("Vantor/BasicSprite");
    // The calls are wrapped in functions so that they run inside the matcher, which catches the
    // error. The text names the kind that was asked for, followed by the property.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { sprite.SetShaderColor(BlendAlpha, {}); }, "color:BlendAlpha"},
        {[&] { sprite.SetShaderTex(MainClip, nullptr); }, "texture:MainClip"},
        {[&] { sprite.SetShaderTexUV(MainTex, {}, {}); }, "vector2:MainTex"},
        {[&] { sprite.GetShaderTexUVScale(BlendTex); }, "rect:BlendTex"},
        {[&] { sprite.SetShaderVector4(RC, {}); }, "vector4:RC"},
        {[&] { sprite.GetShaderVector4(RC); }, "rect:RC"},
        {[&] { sprite.RefreshShaderFloat(GradentColor, true); }, "value:GradentColor"},
    };
    for (const auto& [call, message] : cases) {
        EXPECT_THAT(call, ThrowsMessage<Engine::Error>(StrEq("Invalid property type for " + message)));
    }
}

}  // namespace
}  // namespace Corvand::Visuals
