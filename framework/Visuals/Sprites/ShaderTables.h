#pragma once

#include <array>
#include <span>
#include <string_view>

namespace Corvand::Visuals {

/// The families of sprite shaders, recognised by name. docs/sprites.md tells what each does on screen.
enum class ShaderTypes {
    Basic,
    ColorDodge,
    ClipOverlay,
    Desaturator,
    Combine2,
    Mask,
    Skew,
    Lettra,
    HSB,
    HSBShadow,
    GaussianBlur,
    TransparentUnlitMesh,
    BlobMesh
};

constexpr auto NamesOf(ShaderTypes) {
    return std::array{"Basic",   "ColorDodge", "ClipOverlay", "Desaturator", "Combine2",     "Mask",
                      "Skew",    "Lettra",     "HSB",         "HSBShadow",   "GaussianBlur", "TransparentUnlitMesh",
                      "BlobMesh"};
}

/// The shader properties that a sprite can set for itself alone.
enum class ShaderProps {
    MainTex,
    Color,
    ColorOverlay,
    ClipRect,
    BlendTex,
    BlendAlpha,
    MaskTex,
    MainClip,
    HorizontalSkew,
    VerticalSkew,
    RC,
    GC,
    BC,
    SC,
    TintColor,
    BlurSpacing,
    BlurVibrancy,
    GradentColor,  ///< Reserved: no accessor takes it.
    BlobLayer,
    BlobColorEffects,
    BlobMoveEffects,
    BlobLerpColor
};

constexpr auto NamesOf(ShaderProps) {
    return std::array{"MainTex",
                      "Color",
                      "ColorOverlay",
                      "ClipRect",
                      "BlendTex",
                      "BlendAlpha",
                      "MaskTex",
                      "MainClip",
                      "HorizontalSkew",
                      "VerticalSkew",
                      "RC",
                      "GC",
                      "BC",
                      "SC",
                      "TintColor",
                      "BlurSpacing",
                      "BlurVibrancy",
                      "GradentColor",
                      "BlobLayer",
                      "BlobColorEffects",
                      "BlobMoveEffects",
                      "BlobLerpColor"};
}

namespace ShaderTables {

enum class Kinds { Texture, ScaleOffset, Color, Vector, Float };

/// Where a sprite keeps a property and what shaders call it. Properties that no family uses together share a slot.
struct Property {
    ShaderProps Member;
    Kinds Kind;
    int Slot;  ///< From 0, among the sprite's textures, colours or vectors.
    std::string_view Name;
    int Channel = 0;  ///< Of the vector that holds a float.
};

std::span<const Property> AllProperties();

/// Null when the member is not of that kind.
const Property* Find(ShaderProps member, Kinds kind);

/// What a family reads besides the main texture and the colour, in the order of writing.
std::span<const Property* const> PropertiesOf(ShaderTypes type);

/// Basic for an unknown name.
ShaderTypes TypeOfName(std::string_view shaderName);

/// Empty for the families that are known by a prefix only.
std::string_view NameOfType(ShaderTypes type);

}  // namespace ShaderTables
}  // namespace Corvand::Visuals
