#pragma once

#include "engine/Core/Color.h"

namespace Corvand::Visuals {

/// A curve as a series of short strokes: the one at `Step` runs from GetPos0 to GetPos1.
class TextureXDrawFunction {
public:
    float Step = 0;  ///< Along the curve, from 0 to 1.
    float Modifier = 1;

    virtual ~TextureXDrawFunction() = default;

    virtual void Begin() {}
    virtual void End() {}
    /// The longest step that leaves no gap between strokes.
    virtual float GetMaximumStep(float /*size*/) const { return 0.1f; }
    virtual Engine::Vec2 GetPos0() const { return {}; }
    virtual Engine::Vec2 GetPos1() const { return {}; }
    virtual float GetThickness() const { return 1; }
    virtual Engine::Color32 GetColor() const { return {0, 0, 0, 255}; }
    virtual float GetAlpha() const { return 1; }
};

/// Strokes that are given by their centre and direction.
class TextureXLineDrawFunction : public TextureXDrawFunction {
public:
    Engine::Vec2 GetPos0() const override { return GetPosOnLine(-1); }
    Engine::Vec2 GetPos1() const override { return GetPosOnLine(1); }

    virtual Engine::Vec2 GetCenter() const { return {}; }
    /// From the centre to either end.
    virtual float GetLength() const { return 1; }
    /// Radians.
    virtual float GetAngle() const { return 1; }

    Engine::Vec2 GetPosOnLine(float ratio) const;
};

/// Strokes along an arc or a spiral, each on its tangent. The fields named 0 and 1 hold at those steps.
class TextureXCircleDrawFunction : public TextureXLineDrawFunction {
public:
    Engine::Color32 Color;
    float Angle0 = 0;  ///< Radians.
    float Angle1 = 2 * Engine::Pi;
    float Radius0 = 1;
    float Radius1 = 1;
    float Thickness0 = 1;
    float Thickness1 = 1;
    Engine::Vec2 Scale{1, 1};

    TextureXCircleDrawFunction() = default;
    TextureXCircleDrawFunction(Engine::Color32 color, float radius, float thickness)
        : Color(color), Radius0(radius), Radius1(radius), Thickness0(thickness), Thickness1(thickness) {}

    float GetCircleRadius() const { return Engine::Lerp(Radius0, Radius1, Step); }
    float GetCircleAngle() const { return Engine::Lerp(Angle0, Angle1, Step); }
    float GetCircleThickness() const { return Engine::Lerp(Thickness0, Thickness1, Step); }

    /// Makes the radii and thicknesses positive.
    void Begin() override;
    float GetMaximumStep(float size) const override;
    Engine::Color32 GetColor() const override { return Color; }
    Engine::Vec2 GetCenter() const override;
    float GetLength() const override { return GetCircleThickness(); }
    float GetAngle() const override { return GetCircleAngle() + Engine::Pi / 2; }
};

}  // namespace Corvand::Visuals
