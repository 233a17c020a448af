/*
 * Holds colours in two forms, floating point for arithmetic and four bytes for pixels, with
 * conversions between them. Arithmetic works on each channel, alpha included, and does not limit
 * the result, so values may leave 0 to 1 until ToColor32 clamps them.
 */
#pragma once

#include <cstdint>

#include "engine/Core/Maths.h"

namespace Engine {

/// Channels from 0 to 1 as the screen shows them; alpha is not premultiplied.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color FromVec4(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

    Vec4 ToVec4() const { return {R, G, B, A}; }
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(const Color& o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(const Color& o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    // Tints one colour by another: white leaves the other unchanged, and two alphas of 0.5 give
    // 0.25.
    constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

/// One pixel of an image, in memory order.
struct Color32 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Color32&) const = default;
};

// Dividing by 255 rather than 256 makes a full byte exactly 1.
constexpr Color ToColor(Color32 color) {
    return {color.R / 255.0f, color.G / 255.0f, color.B / 255.0f, color.A / 255.0f};
}

/// Limits each channel to 0..1 and rounds it.
inline Color32 ToColor32(const Color& color) {
    // Clamping comes first because a value such as 1.5 would give 383, which does not fit in a
    // byte. 0.5 becomes 127.5 and rounds to 128.
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {toByte(color.R), toByte(color.G), toByte(color.B), toByte(color.A)};
}

}  // namespace Engine
