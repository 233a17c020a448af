#pragma once

#include <algorithm>

#include "engine/Core/Color.h"
#include "framework/Visuals/Textures/TextureXBlend.h"

namespace Corvand::Visuals {

/// One coloured segment of a ring.
struct TextureXCircleArc {
    TextureXBlend Blend;
    float Angle = 0;           ///< Its extent in degrees.
    float StepAngle = 0;       ///< Its share of the degrees over which it passes into a neighbour.
    float BorderExpRatio = 0;  ///< Curves the soft borders; see Toolkit::ExpRatio.

    // From the centre outwards the colour passes through C0 to C3 at these multiples of the ring's radius.
    float R0 = 0;
    float R1 = 0;
    float R2 = 1;
    float R3 = 1;
    Engine::Color32 C0{255, 255, 255, 255};
    Engine::Color32 C1 = C0;
    Engine::Color32 C2 = C0;
    Engine::Color32 C3 = C0;

    TextureXCircleArc() = default;

    /// A band of one colour that fades out over `thicknessBorder` on both sides.
    TextureXCircleArc(float radius, Engine::Color32 color, float thickness, float thicknessBorder, float angle,
                      float stepAngle, float borderExpRatio)
        : Angle(angle), StepAngle(std::max(stepAngle, 0.0f)), BorderExpRatio(borderExpRatio), C1(color), C2(color) {
        const float middle = std::max(radius, 0.0f);
        const float halfThickness = std::max(thickness, 0.0f) / 2;
        const float border = std::max(thicknessBorder, 0.0f);
        R1 = std::max(middle - halfThickness, 0.0f);
        R0 = std::max(R1 - border, 0.0f);
        R2 = middle + halfThickness;
        R3 = R2 + border;
        C0 = C3 = {color.R, color.G, color.B, 0};
    }
};

}  // namespace Corvand::Visuals
