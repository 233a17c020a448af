#pragma once

namespace Corvand::Visuals {

/// How a drawn point meets the pixel that is there.
struct TextureXBlend {
    enum class Types {
        OneMinusAlpha,  ///< Covers it.
        One,            ///< Adds to it.
        AlphaMax,       ///< Covers its colour however transparent it is, and leaves it opaque.
    };

    Types Type = Types::OneMinusAlpha;
    float SourceAlpha = 1;  ///< Scales the point's alpha.
    float DestAlpha = 1;    ///< Scales the pixel's alpha.
};

}  // namespace Corvand::Visuals
