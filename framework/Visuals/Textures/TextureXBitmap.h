#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Rendering/Image.h"
#include "framework/Visuals/Textures/PixelRect.h"

namespace Corvand::Visuals {

/// Pixels on their way between texture operations. To reuse a buffer, move it in and move it out of the result again.
struct TextureXBitmap {
    /// The area of the largest texture. Anything larger is treated like an empty size.
    static constexpr std::int64_t MaxPixelCount = std::int64_t{Engine::MaxImageSide} * Engine::MaxImageSide;

    /// Row by row from the bottom left. A reused buffer may be longer than Width x Height.
    std::vector<Engine::Color32> Pixels;
    int Width = 0;
    int Height = 0;
    bool HasAlpha = false;  ///< The alpha channel carries information.

    // An unusable size gives an empty bitmap. New pixels are transparent black.

    explicit TextureXBitmap(bool hasAlpha = false) : HasAlpha(hasAlpha) {}
    TextureXBitmap(int width, int height, bool hasAlpha) : TextureXBitmap({}, width, height, hasAlpha) {}
    /// Takes over the buffer, which grows when it is too short.
    TextureXBitmap(std::vector<Engine::Color32> pixels, int width, int height, bool hasAlpha);
    /// A copy of the part of the rectangle that lies inside the source.
    TextureXBitmap(std::span<const Engine::Color32> sourcePixels, int sourceWidth, int sourceHeight,
                   const PixelRect& rect, bool hasAlpha);

    /// Width times height; 0 when a side is not positive or the area is beyond MaxPixelCount.
    static std::size_t PixelCount(std::int64_t width, std::int64_t height) {
        const bool isUsable = width > 0 && height > 0 && width <= MaxPixelCount / height;
        return isUsable ? static_cast<std::size_t>(width * height) : 0;
    }

    /// Also true when the buffer is shorter than the size says.
    bool IsEmpty() const { return PixelCount(Width, Height) == 0 || Pixels.size() < PixelCount(Width, Height); }

    // Unchecked: for places inside a bitmap that is not empty.
    Engine::Color32& At(int x, int y) { return Pixels[IndexOf(x, y)]; }
    const Engine::Color32& At(int x, int y) const { return Pixels[IndexOf(x, y)]; }
    std::span<Engine::Color32> Row(int y) { return std::span(Pixels).subspan(IndexOf(0, y), Width); }
    std::span<const Engine::Color32> Row(int y) const { return std::span(Pixels).subspan(IndexOf(0, y), Width); }

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * Width + x; }
};

}  // namespace Corvand::Visuals
