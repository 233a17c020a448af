/*
 * Keeps a sprite's shader values in its own slot arrays and carries them to the renderer, so
 * sprites on one material can differ. ShaderTables maps each property to a kind, a slot and, for
 * floats, a channel. A setter checks the kind, stores a changed value and hands it to
 * WriteProperty, which writes the sprite renderer's colour directly and everything else through
 * the property block. A change of shader or material goes through UseShader and ends in
 * RefreshShader, which writes the whole family and applies the block once.
 */
#include <utility>

#include <fmt/format.h>

#include "engine/Rendering/Material.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Fields.h"
#include "framework/Common/Toolkit/Maths.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Corvand::Visuals {

using Common::Toolkit::IsZero;
using Engine::Vec2;
using Engine::Vec4;
using ShaderTables::Kinds;
using ShaderTables::Property;

namespace {

// Looks up by member and kind together, because one member can be both a texture and that
// texture's scale and offset. The kind's name serves only the error message.
const Property& Require(ShaderProps prop, Kinds kind, std::string_view kindName) {
    const Property* property = ShaderTables::Find(prop, kind);
    if (!property)
        throw Engine::Error(fmt::format("Invalid property type for {}:{}", kindName, Engine::EnumName(prop)));
    return *property;
}

/// Converts the channels of a hue-matrix colour that hold signed offsets.
Engine::Color ConvertOffsets(ShaderProps prop, Engine::Color color, float (*convert)(float)) {
    switch (prop) {
        case ShaderProps::RC:
        case ShaderProps::GC:
        // In these rows the red, green and blue channels are plain weights, and only the alpha is
        // an offset.
        case ShaderProps::BC: return color.WithAlpha(convert(color.A));
        case ShaderProps::SC: return {convert(color.R), convert(color.G), convert(color.B), convert(color.A)};
        default: return color;
    }
}

/// A stored 0 would reach the shader as the same number as a stored 1, the opposite offset.
float ConvertOffsetForDrawing(float stored) {
    // Stored 0.3 means -0.2 and goes out as 0.8, while 0.7 means 0.2 and goes out as 0.2. Both 0
    // and 1 would give 0.5, so 0 is raised a little and goes out just above 0.5, on the negative
    // side.
    return AnySprite::ConvertSignedAlphaToShader(Engine::Clamp(stored, 1e-6f, 1.0f));
}

Vec4 ScaleOffsetOrIdentity(const Vec4& stored) {
    constexpr float Unset = 9999;
    // The slots start with -10000 in x and y, which must not be drawn as a scale. Until a real
    // scale is set, the shader gets scale 1 and offset 0.
    return std::abs(stored.x) >= Unset || std::abs(stored.y) >= Unset ? Vec4(1, 1, 0, 0) : stored;
}

}  // namespace

void AnySprite::SetShader(std::shared_ptr<Engine::Shader> shader) {
    // Loading takes over the material's shader, which must not undo this one.
    LoadComponent();
    if (shader == mShader) return;
    UseShader(std::move(shader));
    // Puts the new shader onto the material and then writes the properties of its family.
    RebuildShader();
}

ShaderTypes AnySprite::ShaderType() {
    LoadComponent();
    return mShaderType;
}

ShaderTypes AnySprite::GetShaderTypeOfShader(const Engine::Shader* shader) {
    return shader ? ShaderTables::TypeOfName(shader->Name()) : ShaderTypes::Basic;
}

std::shared_ptr<Engine::Shader> AnySprite::GetShaderOfShaderType(ShaderTypes type) {
    const std::string_view name = ShaderTables::NameOfType(type);
    // Null for a type that has no shader name in the table.
    return name.empty() ? nullptr : Engine::Shader::Find(std::string(name));
}

void AnySprite::CheckShaderUpdatingForNewMaterial(bool isForcedRebuilding) {
    LoadComponent();
    if (const auto material = Material()) {
        // The forced form goes on even with the same shader; loading needs that to write every
        // property for the first time.
        if (material->Shader() == mShader && !isForcedRebuilding) return;
        UseShader(material->Shader());
    }
    // Also reached without a material, in which case it clears the shader.
    RebuildShader();
}

void AnySprite::xCheckShaderUpdatingForNewMaterial() {
    LoadComponent();
    const auto material = Material();
    if (!material) return ClearShader();
    UseShader(material->Shader());
    if (SpriteRenderer()) {
        // With no texture stored, FillBlock falls back on the sprite's own, so later writes follow
        // the sprite instead of a texture set earlier.
        SetShaderTex(ShaderProps::MainTex, nullptr);
        StoreRendererColor();
    }
    RefreshShader();
}

void AnySprite::RebuildShader(bool /*isEditing*/) {
    LoadComponent();
    const auto material = Material();
    if (!material) return ClearShader();
    // Writes to the material and not to this sprite's block. A sprite without a shader leaves the
    // material's alone.
    if (mShader) material->SetShader(mShader);
    if (SpriteRenderer()) {
        // Without a sprite, a main texture that was set by hand is kept.
        if (Sprite()) SetShaderTex(ShaderProps::MainTex, SpriteTexture());
        StoreRendererColor();
    }
    RefreshShader();
}

void AnySprite::ClearShader() {
    UseShader(nullptr);
    // Only the textures are let go. Colours and vectors stay stored and are written again with the
    // next shader.
    mShaderTextures = {};
}

std::shared_ptr<Engine::Texture> AnySprite::GetShaderTex(ShaderProps prop) const {
    return mShaderTextures[Require(prop, Kinds::Texture, "texture").Slot];
}

void AnySprite::SetShaderTex(ShaderProps prop, std::shared_ptr<Engine::Texture> texture) {
    const Property& property = Require(prop, Kinds::Texture, "texture");
    if (texture == mShaderTextures[property.Slot]) return;
    mShaderTextures[property.Slot] = std::move(texture);
    WriteProperty(property, true);
}

void AnySprite::SetShaderTex(ShaderProps prop, std::shared_ptr<Engine::Texture> texture, const Vec2& offset,
                             const Vec2& scale) {
    // The two calls use the same member under different kinds, so it needs both a texture and a
    // scale-offset entry in the table; otherwise one of them throws.
    SetShaderTex(prop, std::move(texture));
    SetShaderTexUV(prop, offset, scale);
}

Vec2 AnySprite::GetShaderTexUVOffset(ShaderProps prop) const {
    const Vec4& stored = mShaderVectors[Require(prop, Kinds::ScaleOffset, "rect").Slot];
    // A slot holds the scale in x and y and the offset in z and w, the reverse of the order in
    // which SetShaderTexUV takes them.
    return {stored.z, stored.w};
}

Vec2 AnySprite::GetShaderTexUVScale(ShaderProps prop) const {
    return mShaderVectors[Require(prop, Kinds::ScaleOffset, "rect").Slot];
}

void AnySprite::SetShaderTexUV(ShaderProps prop, const Vec2& offset, const Vec2& scale) {
    const Property& property = Require(prop, Kinds::ScaleOffset, "vector2");
    const Vec4 value(scale, offset);
    // The exchange stores the new value and returns the old one, so the slot is up to date before
    // WriteProperty reads it.
    if (std::exchange(mShaderVectors[property.Slot], value) != value) WriteProperty(property, true);
}

Engine::Color AnySprite::GetShaderColor(ShaderProps prop) const {
    return mShaderColors[Require(prop, Kinds::Color, "color").Slot];
}

void AnySprite::SetShaderColor(ShaderProps prop, const Engine::Color& color) {
    const Property& property = Require(prop, Kinds::Color, "color");
    // A difference that counts as zero is not stored either, so the slot keeps the value that was
    // last written.
    if (IsZero((color - mShaderColors[property.Slot]).ToVec4())) return;
    mShaderColors[property.Slot] = color;
    WriteProperty(property, true);
}

Vec4 AnySprite::GetShaderVector4(ShaderProps prop) const {
    return mShaderVectors[Require(prop, Kinds::Vector, "rect").Slot];
}

void AnySprite::SetShaderVector4(ShaderProps prop, const Vec4& vector) {
    const Property& property = Require(prop, Kinds::Vector, "vector4");
    if (IsZero(vector - mShaderVectors[property.Slot])) return;
    mShaderVectors[property.Slot] = vector;
    WriteProperty(property, true);
}

void AnySprite::SetShaderVector4(ShaderProps prop, const Vec2& position, const Vec2& size) {
    // Position (1, 2) and size (3, 4) are stored as (1, 2, 4, 6).
    SetShaderVector4(prop, Vec4(position, position + size));
}

float AnySprite::GetShaderFloat(ShaderProps prop) const {
    const Property& property = Require(prop, Kinds::Float, "value");
    // Floats have no array of their own: each is one channel of a vector slot, so several can
    // share a slot.
    return mShaderVectors[property.Slot][property.Channel];
}

void AnySprite::SetShaderFloat(ShaderProps prop, float value) {
    const Property& property = Require(prop, Kinds::Float, "value");
    if (std::exchange(mShaderVectors[property.Slot][property.Channel], value) != value) WriteProperty(property, true);
}

void AnySprite::RefreshShaderTex(ShaderProps prop, bool isUpdatingPropertiesBlock) {
    WriteProperty(Require(prop, Kinds::Texture, "texture"), isUpdatingPropertiesBlock);
}

void AnySprite::RefreshShaderTexUV(ShaderProps prop, bool isUpdatingPropertiesBlock) {
    WriteProperty(Require(prop, Kinds::ScaleOffset, "vector2"), isUpdatingPropertiesBlock);
}

void AnySprite::RefreshShaderColor(ShaderProps prop, bool isUpdatingPropertiesBlock) {
    WriteProperty(Require(prop, Kinds::Color, "color"), isUpdatingPropertiesBlock);
}

void AnySprite::RefreshShaderVector4(ShaderProps prop, bool isUpdatingPropertiesBlock) {
    WriteProperty(Require(prop, Kinds::Vector, "vector4"), isUpdatingPropertiesBlock);
}

void AnySprite::RefreshShaderFloat(ShaderProps prop, bool isUpdatingPropertiesBlock) {
    WriteProperty(Require(prop, Kinds::Float, "value"), isUpdatingPropertiesBlock);
}

Engine::Color AnySprite::ConvertHSBSpriteColorToShader(ShaderProps prop, const Engine::Color& color) {
    return ConvertOffsets(prop, color, ConvertSignedAlphaToShader);
}

Engine::Color AnySprite::ConvertShaderToHSBSpriteColor(ShaderProps prop, const Engine::Color& color) {
    // Undoes ConvertHSBSpriteColorToShader except for a stored 0, which goes out as 0.5 and comes
    // back as 1.
    return ConvertOffsets(prop, color, ConvertShaderToSignedAlpha);
}

Engine::Color AnySprite::GetHSBSpritePixel(const Engine::Color& color) const {
    const auto channel = [&](ShaderProps prop) {
        const Engine::Color row = GetShaderColor(prop);
        // The row's alpha is used in its stored form, where 0.5 means no offset. A row of (1, 0,
        // 0, 0.5) returns the red unchanged; with an alpha of 0.7, a red of 0.9 becomes 1.1.
        return color.R * row.R + color.G * row.G + color.B * row.B + row.A - 0.5f;
    };
    return {channel(ShaderProps::RC), channel(ShaderProps::GC), channel(ShaderProps::BC), 1};
}

void AnySprite::RefreshShader() {
    // WriteProperty ignores this type as well, so neither the block nor the renderer is touched
    // for it.
    if (mShaderType == ShaderTypes::Lettra) return;
    RefreshShaderTex(ShaderProps::MainTex, false);
    RefreshShaderColor(ShaderProps::Color, false);
    // False keeps these writes in the block, so that the renderer is given the finished block
    // once, below. The main texture and colour are written above for every family that gets here.
    for (const Property* property : ShaderTables::PropertiesOf(mShaderType)) WriteProperty(*property, false);
    if (Renderer()) Renderer()->SetProperties(mProperties);
}

void AnySprite::DescribeShaderProperties(Engine::Fields<AnySprite>& fields) {
    for (const Property& property : ShaderTables::AllProperties()) {
        const ShaderProps prop = property.Member;
        const std::string_view name = Engine::EnumName(prop);
        // Value is deduced from the getter and Passed from the setter, which may take its value by
        // copy or by reference. Naming a setter with two parameters also picks the right one among
        // the overloads.
        const auto add = [&]<class Value, class Passed>(Value (AnySprite::*get)(ShaderProps) const,
                                                        void (AnySprite::*set)(ShaderProps, Passed)) {
            fields.Add(
                name, [=](const AnySprite& sprite) { return (sprite.*get)(prop); },
                [=](AnySprite& sprite, const Value& value) { (sprite.*set)(prop, value); });
        };
        switch (property.Kind) {
            case Kinds::Texture: add(&AnySprite::GetShaderTex, &AnySprite::SetShaderTex); break;
            case Kinds::Vector: add(&AnySprite::GetShaderVector4, &AnySprite::SetShaderVector4); break;
            case Kinds::Float: add(&AnySprite::GetShaderFloat, &AnySprite::SetShaderFloat); break;
            case Kinds::Color:
                // The first slot is painted from the field Color.
                if (property.Slot != 0) add(&AnySprite::GetShaderColor, &AnySprite::SetShaderColor);
                break;
            case Kinds::ScaleOffset:
                // Named after the shader's own property without its first character, because the
                // enum's name may already belong to the texture of the same member. The getter
                // keeps a reference into the table, so the table has to outlive the fields.
                fields.Add(
                    property.Name.substr(1),
                    [&property](const AnySprite& sprite) { return sprite.mShaderVectors[property.Slot]; },
                    [prop](AnySprite& sprite, const Vec4& value) {
                        // The field holds the raw slot, so z and w are passed as the offset, and
                        // the scale is taken from x and y.
                        sprite.SetShaderTexUV(prop, {value.z, value.w}, value);
                    });
                break;
        }
    }
}

void AnySprite::UseShader(std::shared_ptr<Engine::Shader> shader) {
    mShader = std::move(shader);
    // Derived here, where mShader is assigned, so that the two cannot disagree. Null gives Basic.
    mShaderType = GetShaderTypeOfShader(mShader.get());
}

void AnySprite::StoreRendererColor() {
    // The renderer of a sprite that has been painted holds that paint, and a faded one must not come back.
    if (mTransparency >= 0 && PaintedColor().A <= 0) return;
    const Engine::Color color = SpriteRenderer()->Color;
    // A renderer colour of alpha 0 is taken as opaque, much as AwakePainters does with the
    // starting colour.
    SetShaderColor(ShaderProps::Color, color.A > 0 ? color : color.WithAlpha(1));
}

void AnySprite::WriteProperty(const Property& property, bool isApplying) {
    // A sprite that is still being put together only stores; loading writes everything.
    if (!IsAwoken() || mShaderType == ShaderTypes::Lettra) return;

    const bool isMainColor = property.Member == ShaderProps::Color;
    // The sprite renderer has a colour field of its own, so the main colour goes there at once,
    // whatever isApplying says, and never enters the block.
    if (isMainColor && SpriteRenderer()) {
        SpriteRenderer()->Color = mShaderColors[property.Slot];
        return;
    }
    FillBlock(property);
    // The block is filled in either case, so a value written without applying reaches the renderer
    // with the next write that does apply.
    if (!isApplying || !Renderer()) return;
    if (isMainColor) {
        Renderer()->SetProperties(mProperties, 0);
    } else {
        Renderer()->SetProperties(mProperties);
    }
}

void AnySprite::FillBlock(const Property& property) {
    switch (property.Kind) {
        case Kinds::Texture: {
            auto texture = mShaderTextures[property.Slot];
            // The sprite's texture is only borrowed for the block and not stored, so GetShaderTex
            // still tells that none was set.
            if (!texture && property.Member == ShaderProps::MainTex) texture = SpriteTexture();
            if (texture) mProperties.SetTexture(property.Name, std::move(texture));
            break;
        }
        case Kinds::ScaleOffset:
            mProperties.SetVector(property.Name, ScaleOffsetOrIdentity(mShaderVectors[property.Slot]));
            break;
        case Kinds::Color:
            // Offsets are converted only on their way into the block. The slots keep the stored
            // form, which GetShaderColor returns and GetHSBSpritePixel calculates with.
            mProperties.SetColor(
                property.Name, ConvertOffsets(property.Member, mShaderColors[property.Slot], ConvertOffsetForDrawing));
            break;
        case Kinds::Vector: mProperties.SetVector(property.Name, mShaderVectors[property.Slot]); break;
        case Kinds::Float: mProperties.SetFloat(property.Name, mShaderVectors[property.Slot][property.Channel]); break;
    }
}

}  // namespace Corvand::Visuals
