#include "framework/Visuals/Sprites/ShaderTables.h"

namespace Corvand::Visuals::ShaderTables {
namespace {

using enum ShaderProps;

constexpr Property Properties[] = {
    {MainTex, Kinds::Texture, 0, "_MainTex"},
    {BlendTex, Kinds::Texture, 1, "_BlendTex"},
    {MaskTex, Kinds::Texture, 1, "_MaskTex"},

    {MainClip, Kinds::ScaleOffset, 1, "_MainClip_ST"},
    {MaskTex, Kinds::ScaleOffset, 3, "_MaskTex_ST"},

    {Color, Kinds::Color, 0, "_Color"},
    {TintColor, Kinds::Color, 0, "_TintColor"},
    {ColorOverlay, Kinds::Color, 1, "_ColorOverlay"},
    {RC, Kinds::Color, 1, "_RC"},
    {GC, Kinds::Color, 2, "_GC"},
    {BC, Kinds::Color, 3, "_BC"},
    {SC, Kinds::Color, 4, "_SC"},

    {BlobLayer, Kinds::Vector, 0, "_Layer"},
    {BlobColorEffects, Kinds::Vector, 1, "_ColorEffects"},
    {BlobMoveEffects, Kinds::Vector, 2, "_MoveEffects"},
    {BlobLerpColor, Kinds::Vector, 3, "_LerpColor"},
    {ClipRect, Kinds::Vector, 3, "_ClipRect"},

    {BlendAlpha, Kinds::Float, 1, "_BlendAlpha", 0},
    {HorizontalSkew, Kinds::Float, 1, "_HorizontalSkew", 0},
    {VerticalSkew, Kinds::Float, 1, "_VerticalSkew", 1},
    {BlurSpacing, Kinds::Float, 1, "_Size", 0},
    {BlurVibrancy, Kinds::Float, 1, "_Vibrancy", 1},
};

constexpr const Property* Row(ShaderProps member, Kinds kind) {
    for (const Property& property : Properties) {
        if (property.Member == member && property.Kind == kind) return &property;
    }
    return nullptr;
}

constexpr std::array ClipOverlayRows{Row(ColorOverlay, Kinds::Color), Row(ClipRect, Kinds::Vector)};
constexpr std::array DesaturatorRows{Row(ColorOverlay, Kinds::Color)};
constexpr std::array Combine2Rows{Row(BlendTex, Kinds::Texture), Row(BlendAlpha, Kinds::Float)};
constexpr std::array MaskRows{Row(MainClip, Kinds::ScaleOffset), Row(MaskTex, Kinds::Texture),
                              Row(MaskTex, Kinds::ScaleOffset)};
constexpr std::array SkewRows{Row(HorizontalSkew, Kinds::Float), Row(VerticalSkew, Kinds::Float)};
constexpr std::array HSBRows{Row(RC, Kinds::Color), Row(GC, Kinds::Color), Row(BC, Kinds::Color),
                             Row(SC, Kinds::Color)};
constexpr std::array BlurRows{Row(TintColor, Kinds::Color), Row(BlurSpacing, Kinds::Float),
                              Row(BlurVibrancy, Kinds::Float)};
constexpr std::array BlobRows{Row(BlobLayer, Kinds::Vector), Row(BlobColorEffects, Kinds::Vector),
                              Row(BlobMoveEffects, Kinds::Vector), Row(BlobLerpColor, Kinds::Vector)};

struct ShaderName {
    ShaderTypes Type;
    std::string_view Name;
    bool IsPrefix = false;
};

constexpr ShaderName ShaderNames[] = {
    {ShaderTypes::Basic, "Vantor/BasicSprite"},
    {ShaderTypes::ColorDodge, "Vantor/ColorDodgeSprite"},
    {ShaderTypes::ClipOverlay, "Vantor/ClipOverlaySprite"},
    {ShaderTypes::HSB, "Vantor/HSBSprite"},
    {ShaderTypes::HSBShadow, "Vantor/HSBShadow"},
    {ShaderTypes::Desaturator, "Vantor/DesaturatorSprite"},
    {ShaderTypes::Combine2, "Vantor/Combine2Sprite"},
    {ShaderTypes::Mask, "Vantor/MaskSprite"},
    {ShaderTypes::Mask, "Vantor/MaskColorStoreSprite"},
    {ShaderTypes::Skew, "Vantor/SkewSprite"},
    {ShaderTypes::Lettra, "Lettro", true},
    {ShaderTypes::GaussianBlur, "UI/Blur", true},
    {ShaderTypes::TransparentUnlitMesh, "Vantor/TransparentUnlitMesh"},
    {ShaderTypes::BlobMesh, "Vantor/BlobMesh"},
};

}  // namespace

std::span<const Property> AllProperties() {
    return Properties;
}

const Property* Find(ShaderProps member, Kinds kind) {
    return Row(member, kind);
}

std::span<const Property* const> PropertiesOf(ShaderTypes type) {
    switch (type) {
        case ShaderTypes::ClipOverlay: return ClipOverlayRows;
        case ShaderTypes::Desaturator: return DesaturatorRows;
        case ShaderTypes::Combine2: return Combine2Rows;
        case ShaderTypes::Mask: return MaskRows;
        case ShaderTypes::Skew: return SkewRows;
        case ShaderTypes::HSB:
        case ShaderTypes::HSBShadow: return HSBRows;
        case ShaderTypes::GaussianBlur: return BlurRows;
        case ShaderTypes::BlobMesh: return BlobRows;
        default: return {};
    }
}

ShaderTypes TypeOfName(std::string_view shaderName) {
    for (const ShaderName& entry : ShaderNames) {
        if (entry.IsPrefix ? shaderName.starts_with(entry.Name) : shaderName == entry.Name) return entry.Type;
    }
    return ShaderTypes::Basic;
}

std::string_view NameOfType(ShaderTypes type) {
    for (const ShaderName& entry : ShaderNames) {
        if (entry.Type == type && !entry.IsPrefix) return entry.Name;
    }
    return {};
}

}  // namespace Corvand::Visuals::ShaderTables
