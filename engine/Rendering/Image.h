#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Core/Color.h"

namespace Engine {

/// The longest side of an image or texture, in pixels.
inline constexpr int MaxImageSide = 8192;

/// Pixels in memory, row by row from the bottom left.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<Color32> Pixels;
    bool HasAlpha = true;  ///< When false, every alpha is 255.

    /// Throws for a pixel outside the image.
    Color32 At(int x, int y) const;
};

/// Decodes PNG or JPG data; none when it is neither, is damaged or is too large.
std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes);

/// Draws an SVG document as large as fits `size` pixels, keeping its proportions. A side of 0 sets no limit; with
/// both 0 the size is the one that the document states. Clip paths, <use> and <text> are ignored.
std::optional<Image> DecodeSvg(std::string_view document, const Vec2i& size = {});

/// Decodes JPG data into the start of `buffer`, which grows when it is too small and never shrinks.
/// Gives the image's size; none for anything that is not sound JPG data.
std::optional<Vec2i> DecodeJpgInto(std::span<const std::uint8_t> bytes, std::vector<Color32>& buffer);

/// The encoders throw for an image that is empty or has fewer pixels than its size says.
std::vector<std::uint8_t> EncodePng(const Image& image);
/// `quality` runs from 1 to 100.
std::vector<std::uint8_t> EncodeJpg(const Image& image, int quality = 90);
/// Throws when the file cannot be written.
void SavePng(const Image& image, const std::filesystem::path& path);

/// Half the size (at least 1 pixel); each pixel is the mean of the four that it replaces.
Image Halved(const Image& image);

/// Gives every invisible pixel the colour of the nearest visible one, so that filtering draws no dark fringe.
void BleedColors(Image& image);

}  // namespace Engine
