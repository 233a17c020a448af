/*
 * Works out where the strokes of line and circle draw functions lie. GetPosOnLine goes from
 * GetCenter along the stroke's angle, and the circle version finds that centre from its radius and
 * angle at the current Step.
 */
#include "framework/Visuals/Textures/TextureXDrawFunction.h"

#include <algorithm>

namespace Corvand::Visuals {
namespace {

constexpr float Negligible = 0.00001f;
constexpr float HairlineThickness = 0.001f;
constexpr float LeastSweep = 0.001f;
constexpr float LeastStep = 0.001f;
constexpr float ArcLengthPerStep = 0.1f;

Engine::Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

Engine::Vec2 TextureXLineDrawFunction::GetPosOnLine(float ratio) const {
    return GetCenter() + Direction(GetAngle()) * GetLength() * ratio;
}

void TextureXCircleDrawFunction::Begin() {
    Radius0 = std::max(Radius0, Negligible);
    Radius1 = std::max(Radius1, Negligible);
    if (Thickness0 <= Negligible) Thickness0 = HairlineThickness;
    if (Thickness1 <= Negligible) Thickness1 = HairlineThickness;
}

float TextureXCircleDrawFunction::GetMaximumStep(float /*size*/) const {
    const float arcLength = std::max(Radius0, Radius1) * std::max(Angle1 - Angle0, LeastSweep);
    // Aims at 0.1 of arc per step: radius 1 over a full turn is 6.28 long, which gives about
    // 0.016. Begin has to run first, as it keeps the length above 0.
    return Engine::Clamp(ArcLengthPerStep / arcLength, LeastStep, 1.0f);
}

Engine::Vec2 TextureXCircleDrawFunction::GetCenter() const {
    return Scale * Direction(GetCircleAngle()) * GetCircleRadius();
}

}  // namespace Corvand::Visuals
