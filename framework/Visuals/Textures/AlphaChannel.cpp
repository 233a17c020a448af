#include "framework/Visuals/Textures/AlphaChannel.h"

namespace Corvand::Visuals::AlphaChannel {

void ApplyPacked(std::span<const std::uint8_t> stream, std::span<Engine::Color32> pixels) {
    auto next = stream.begin();
    while (next != stream.end() && !pixels.empty()) {
        const std::uint8_t alpha = *next++;
        const bool hasRun = (alpha == 0 || alpha == 255) && next != stream.end();
        const std::size_t count = std::min<std::size_t>(hasRun ? 1 + *next++ : 1, pixels.size());
        for (Engine::Color32& pixel : pixels.first(count)) pixel.A = alpha;
        pixels = pixels.subspan(count);
    }
}

void ApplyMask(const TextureXBitmap& mask, TextureXBitmap& bitmap) {
    if (mask.IsEmpty() || bitmap.IsEmpty()) return;
    PixelRect::Inside(bitmap.Width, bitmap.Height, 0, 0, mask.Width, mask.Height).ForEachPixel([&](int x, int y) {
        if (const std::uint8_t alpha = mask.At(x, y).R; alpha != 255) bitmap.At(x, y).A = alpha;
    });
}

}  // namespace Corvand::Visuals::AlphaChannel
