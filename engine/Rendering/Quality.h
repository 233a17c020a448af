#pragma once

#include <array>
#include <string_view>

namespace Engine {

struct QualityLevel {
    std::string_view Name;
    int Samples;        ///< Per pixel, for anti-aliasing.
    int ShadowMapSize;  ///< Pixels along a side.
    int ShadowTaps;     ///< Shadow map reads per pixel: 4, 9, or 0 for no shadows.
};

/// From the cheapest up. RenderSystem holds the index of the one in use.
inline constexpr std::array QualityLevels{
    QualityLevel{"Low", 1, 0, 0},
    QualityLevel{"Medium", 1, 1024, 4},
    QualityLevel{"High", 4, 1024, 4},
    QualityLevel{"Ultra", 4, 2048, 9},
};

/// The best that leaves time for the game at 60 frames a second in software.
inline constexpr int DefaultQualityLevel = 2;

}  // namespace Engine
