#pragma once

#include <string>

#include "engine/Core/Color.h"

namespace Corvand::Common {

/// A colour as hue, saturation, brightness and alpha.
struct HSBColor {
    float h = 0;  ///< A fraction of a full turn: red 0, green 1/3, blue 2/3.
    float s = 0;
    float b = 0;
    float a = 0;

    constexpr HSBColor() = default;
    constexpr HSBColor(float hue, float saturation, float brightness, float alpha = 1)
        : h(hue), s(saturation), b(brightness), a(alpha) {}
    explicit HSBColor(const Engine::Color& color) : HSBColor(FromColor(color)) {}

    static HSBColor FromColor(const Engine::Color& color);
    /// A hue above 1 gives black.
    static Engine::Color ToColor(const HSBColor& color);
    Engine::Color ToColor() const { return ToColor(*this); }

    /// Takes the shorter way around the hue circle. Black and grey ends borrow the other end's hue.
    static HSBColor Lerp(const HSBColor& from, const HSBColor& to, float ratio);
    /// Turns the hue by the offset's; its saturation and brightness are neutral at 0.5. The result is opaque.
    static HSBColor Add(const HSBColor& color, const HSBColor& offset);

    bool operator==(const HSBColor&) const = default;
    bool Equals(const HSBColor& other) const { return *this == other; }
    int GetHashCode() const;
    std::string ToString() const;

    /// Logs a few well-known conversions.
    static void Test();
};

/// Operations on ordinary colours by way of their hue, saturation and brightness.
namespace HSBColorX {

Engine::Color Slerp(const Engine::Color& from, const Engine::Color& to, float ratio);

/// `thisColor` becomes `color` with another hue.
void H(const Engine::Color& color, int hue0to360, Engine::Color& thisColor);

// These replace one component of `thisColor` itself; their first argument is not read.
void H(const Engine::Color&, float hue0to1, Engine::Color& thisColor);
void S(const Engine::Color&, int saturation0to360, Engine::Color& thisColor);
void S(const Engine::Color&, float saturation0to1, Engine::Color& thisColor);
void B(const Engine::Color&, int brightness0to360, Engine::Color& thisColor);
void B(const Engine::Color&, float brightness0to1, Engine::Color& thisColor);

}  // namespace HSBColorX
}  // namespace Corvand::Common
