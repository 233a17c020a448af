#pragma once

#include <string_view>

#include "engine/Core/Color.h"

namespace Corvand::Visuals {

enum class TextureResizingType { ResizeFromFull, CopyToFull, BackToFull, LODSprite, LODSpriteForced };

/// The settings and file names that authoring tools for sprites agree on. The running application reads none of them.
struct AnySpriteTools {
    static constexpr std::string_view FullSizeSuffix = ".xfull";
    static constexpr std::string_view LevelOfDetailSuffix = ".xlod";
    static constexpr std::string_view MetaExtension = ".meta";
    static constexpr std::string_view JpgExtension = ".jpg";
    static constexpr std::string_view PngExtension = ".png";

    // Fitting a row of sprites in steps.
    bool fitStepsIsOn = false;
    bool fitStepsOnAll = false;
    bool fitStepsOnColor1 = false;
    bool fitStepsOnColor2 = false;
    bool fitStepsOnColor3 = false;
    bool fitStepsOnColor4 = false;
    bool fitStepsOnFloat1 = false;
    bool fitStepsOnFloat2 = false;
    float fitStepsOnZ = 0.05f;
    bool fitStepsIsClearingShadow = false;
    float fitStepsZOffsetByStep = 0.001f;

    // Resizing their textures.
    bool textureResizer = false;
    int textureDivider = 2;
    bool textureIsSkippingDropShadowSprites = true;
    TextureResizingType textureResizingType = TextureResizingType::ResizeFromFull;
    Engine::Color textureToColor;
};

}  // namespace Corvand::Visuals
