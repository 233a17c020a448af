/*
 * Converts colours between RGB and HSB, and blends, offsets and edits them in HSB. The helpers on
 * ordinary colours convert to HSB, change or blend there, and convert back. Hue is stored as a
 * fraction of a turn but worked on in degrees.
 */
#include "framework/Visuals/Tools/HSBColor.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Device/Device.h"

namespace Corvand::Common {

using Engine::Clamp01;
using Engine::Color;

namespace {

/// Into 0..360.
float WrapDegrees(float degrees) {
    // -90 becomes 270 and 450 becomes 90. The clamp catches results that rounding pushes just
    // outside.
    return Engine::Clamp(degrees - 360 * std::floor(degrees / 360), 0.0f, 360.0f);
}

// From 0.9 to 0.1 the difference of -288 degrees wraps to a turn of 72. At ratio 0.75 that gives
// 324 + 54 = 378, which wraps to 18, or hue 0.05. A turn of exactly 180 goes upwards. A result of
// 360 is left alone, so a hue of 1 does not jump to 0.
float LerpHue(float from, float to, float ratio) {
    float turn = WrapDegrees((to - from) * 360);
    if (turn > 180) turn -= 360;
    const float degrees = from * 360 + turn * ratio;
    return (degrees >= 0 && degrees <= 360 ? degrees : WrapDegrees(degrees)) / 360;
}

// In each sixth of the circle one channel is at the maximum, one at the minimum, and the third
// moves between them. At 90 degrees with maximum and spread 1, red is 30 / 60 = 0.5, green 1 and
// blue 0. What fails every test, such as 400 or NaN, ends up black.
Color ColorOfHue(float degrees, float max, float spread) {
    const float min = max - spread;
    if (degrees < 60) return {max, min + degrees * spread / 60, min};
    if (degrees < 120) return {min + (120 - degrees) * spread / 60, max, min};
    if (degrees < 180) return {min, max, min + (degrees - 120) * spread / 60};
    if (degrees < 240) return {min, min + (240 - degrees) * spread / 60, max};
    if (degrees < 300) return {min + (degrees - 240) * spread / 60, min, max};
    if (degrees <= 360) return {max, min, min + (360 - degrees) * spread / 60};
    return Color::Black();
}

/// The two zeros are equal, so they must hash alike.
std::uint32_t Hash(float value) {
    return value == 0 ? 0 : std::bit_cast<std::uint32_t>(value);
}

Color Replaced(const Color& color, float HSBColor::*component, float value) {
    HSBColor result(color);
    result.*component = value;
    return result.ToColor();
}

}  // namespace

HSBColor HSBColor::FromColor(const Color& color) {
    const float max = std::max({color.R, color.G, color.B});
    // Black has no hue or saturation, and the division by the maximum below needs it positive.
    if (max <= 0) return {0, 0, 0, color.A};

    const float min = std::min({color.R, color.G, color.B});
    const float delta = max - min;
    float degrees = 0;
    // When two channels share the maximum, either formula gives the same angle, so the order of
    // the tests does not matter. For 0.4, 1, 0.84 green leads: 0.44 / 0.6 * 60 + 120 = 164
    // degrees.
    if (max > min) {
        if (color.G == max) {
            degrees = (color.B - color.R) / delta * 60 + 120;
        } else if (color.B == max) {
            degrees = (color.R - color.G) / delta * 60 + 240;
        } else {
            degrees = (color.G - color.B) / delta * 60;
        }
        // Happens when red leads and blue exceeds green: 1, 0, 0.5 gives -30, hence 330.
        if (degrees < 0) degrees += 360;
    }
    return {degrees * (1.0f / 360), delta / max, max, color.A};
}

Color HSBColor::ToColor(const HSBColor& color) {
    const Color rgb =
        color.s == 0 ? Color{color.b, color.b, color.b} : ColorOfHue(color.h * 360, color.b, color.b * color.s);
    return {Clamp01(rgb.R), Clamp01(rgb.G), Clamp01(rgb.B), color.a};
}

HSBColor HSBColor::Lerp(const HSBColor& from, const HSBColor& to, float ratio) {
    ratio = Clamp01(ratio);
    const float brightness = Engine::Lerp(from.b, to.b, ratio);
    const float alpha = Engine::Lerp(from.a, to.a, ratio);
    // Comes before the grey tests, because black usually has saturation 0 as well. From black to
    // red the saturation is thus red's all the way, and brightness alone rises.
    if (from.b == 0) return {to.h, to.s, brightness, alpha};
    if (to.b == 0) return {from.h, from.s, brightness, alpha};

    const float saturation = Engine::Lerp(from.s, to.s, ratio);
    if (from.s == 0) return {to.h, saturation, brightness, alpha};
    if (to.s == 0) return {from.h, saturation, brightness, alpha};
    return {LerpHue(from.h, to.h, ratio), saturation, brightness, alpha};
}

HSBColor HSBColor::Add(const HSBColor& color, const HSBColor& offset) {
    float hue = color.h + offset.h;
    // One turn is taken off or added at most, so the sum must lie within a turn of the range. 0.8
    // + 0.5 gives 0.3.
    if (hue >= 1) {
        hue -= 1;
    } else if (hue < 0) {
        hue += 1;
    }
    // An offset of 0.75 adds 0.5 and one of 0.25 takes 0.5 away, before the limits apply.
    return {hue, Clamp01(color.s + 2 * offset.s - 1), Clamp01(color.b + 2 * offset.b - 1)};
}

int HSBColor::GetHashCode() const {
    // The sum is unsigned, so it wraps instead of overflowing.
    return static_cast<int>(Hash(a) + 3 * Hash(h) + 7 * Hash(b) + 11 * Hash(s));
}

std::string HSBColor::ToString() const {
    const Engine::Culture& culture = Engine::Device::Current().Culture();
    return fmt::format("H:{} S:{} B:{}", culture.Format(h), culture.Format(s), culture.Format(b));
}

void HSBColor::Test() {
    const std::pair<const char*, Color> samples[] = {
        {"red: ", {1, 0, 0}},           {"green: ", {0, 1, 0}}, {"blue: ", {0, 0, 1}},
        {"grey: ", {0.5f, 0.5f, 0.5f}}, {"white: ", {1, 1, 1}}, {"0.4, 1f, 0.84: ", {0.4f, 1, 0.84f}},
    };
    for (const auto& [label, color] : samples) Engine::Log::Info(label + FromColor(color).ToString());

    const Color back = FromColor({0.643137f, 0.321568f, 0.329411f}).ToColor();
    Engine::Log::Info(
        fmt::format("164,82,84   .... 0.643137f, 0.321568f, 0.329411f  :RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", back.R,
                    back.G, back.B, back.A));
}

namespace HSBColorX {

Color Slerp(const Color& from, const Color& to, float ratio) {
    return HSBColor::Lerp(HSBColor(from), HSBColor(to), ratio).ToColor();
}

// The type of the number picks the overload: 1 is one degree here, while 1.0f is a full turn
// below. A grey stays grey, as it has no saturation for the hue to act on.
void H(const Color& color, int hue0to360, Color& thisColor) {
    thisColor = Replaced(color, &HSBColor::h, hue0to360 / 360.0f);
}

void H(const Color&, float hue0to1, Color& thisColor) {
    thisColor = Replaced(thisColor, &HSBColor::h, hue0to1);
}

void S(const Color& color, int saturation0to360, Color& thisColor) {
    // Dividing by a float keeps the fraction: 180 gives 0.5.
    S(color, saturation0to360 / 360.0f, thisColor);
}

void S(const Color&, float saturation0to1, Color& thisColor) {
    thisColor = Replaced(thisColor, &HSBColor::s, saturation0to1);
}

void B(const Color& color, int brightness0to360, Color& thisColor) {
    B(color, brightness0to360 / 360.0f, thisColor);
}

void B(const Color&, float brightness0to1, Color& thisColor) {
    // Black converts to saturation 0, so brightening it gives a grey.
    thisColor = Replaced(thisColor, &HSBColor::b, brightness0to1);
}

}  // namespace HSBColorX
}  // namespace Corvand::Common
