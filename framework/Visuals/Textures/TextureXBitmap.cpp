/*
 * Builds bitmaps from a buffer that is handed over or from a rectangle of other pixels. The second
 * constructor clips the rectangle, uses the first for a clear bitmap of that size, and copies row
 * by row. Unusable input leaves Width and Height at 0.
 */
#include "framework/Visuals/Textures/TextureXBitmap.h"

#include <algorithm>

namespace Corvand::Visuals {

TextureXBitmap::TextureXBitmap(std::vector<Engine::Color32> pixels, int width, int height, bool hasAlpha)
    : HasAlpha(hasAlpha) {
    const std::size_t count = PixelCount(width, height);
    if (count == 0) return;
    Pixels = std::move(pixels);
    // Grows a short buffer but never cuts a long one.
    Pixels.resize(std::max(Pixels.size(), count));
    Width = width;
    Height = height;
}

TextureXBitmap::TextureXBitmap(std::span<const Engine::Color32> sourcePixels, int sourceWidth, int sourceHeight,
                               const PixelRect& rect, bool hasAlpha)
    : HasAlpha(hasAlpha) {
    const std::size_t sourceCount = PixelCount(sourceWidth, sourceHeight);
    if (sourceCount == 0 || sourcePixels.size() < sourceCount) return;

    const PixelRect inside = PixelRect::Inside(sourceWidth, sourceHeight, rect.X, rect.Y,
                                               std::int64_t{rect.X} + rect.Width, std::int64_t{rect.Y} + rect.Height);
    *this = TextureXBitmap(inside.Width, inside.Height, hasAlpha);
    for (int y = 0; y < Height; ++y) {
        // With a source 10 wide and a clipped corner at (2, 3), row 1 starts at (3 + 1) * 10 + 2 =
        // 42.
        const std::size_t first = static_cast<std::size_t>(inside.Y + y) * sourceWidth + inside.X;
        std::ranges::copy(sourcePixels.subspan(first, Width), Row(y).begin());
    }
}

}  // namespace Corvand::Visuals
