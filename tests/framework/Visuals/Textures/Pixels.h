/*
 * Builds tiny bitmaps from plain numbers and turns pixels back into lists of ints, so that a test
 * can compare a whole picture in one expectation that prints readably when it fails. Pixels run
 * row by row from row 0, and the width alone decides where a row ends.
 */
#pragma once

#include <climits>
#include <vector>

#include <gmock/gmock.h>

#include "framework/Visuals/Textures/TextureXBitmap.h"
#include "tests/Support/Drawing.h"

/// Colours and short ways to write and compare small bitmaps.
namespace Testing::Pixels {

using Corvand::Visuals::TextureXBitmap;
using Engine::Color32;
using Values = std::vector<int>;

inline constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255}, Clear;
inline constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

inline TextureXBitmap Filled(int width, int height, Color32 color) {
    return {std::vector(static_cast<std::size_t>(width * height), color), width, height, true};
}

/// Opaque, and black but for its red values.
inline TextureXBitmap FromReds(int width, const Values& reds) {
    // The height is rounded down, so the count of reds must be a multiple of the width: six reds
    // at width 3 give two rows, but seven would leave one without a pixel.
    TextureXBitmap bitmap = Filled(width, static_cast<int>(reds.size()) / width, Black);
    for (std::size_t i = 0; i < reds.size(); ++i) bitmap.Pixels[i].R = static_cast<std::uint8_t>(reds[i]);
    bitmap.HasAlpha = false;
    return bitmap;
}

inline Values ChannelOf(const std::vector<Color32>& pixels, std::uint8_t Color32::*channel) {
    Values values;
    for (const Color32& pixel : pixels) values.push_back(pixel.*channel);
    return values;
}

inline Values Reds(const std::vector<Color32>& pixels) {
    return ChannelOf(pixels, &Color32::R);
}

inline Values Alphas(const std::vector<Color32>& pixels) {
    return ChannelOf(pixels, &Color32::A);
}

inline Values SizeOf(const TextureXBitmap& bitmap) {
    return {bitmap.Width, bitmap.Height};
}

}  // namespace Testing::Pixels
