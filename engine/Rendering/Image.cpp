/*
 * Checks access to single pixels, shrinks an image by averaging, and spreads visible colours into
 * invisible pixels. Halved reads through At, so a pixel list shorter than the size claims throws;
 * BleedColors works on the list directly and in place.
 */
#include "engine/Rendering/Image.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/Error.h"

namespace Engine {

Color32 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        throw Error(fmt::format("Image::At: pixel {}, {} is outside {}x{}", x, y, Width, Height));
    }
    return Pixels.at(static_cast<std::size_t>(y) * Width + x);
}

Image Halved(const Image& image) {
    // An odd last row or column is left out: a width of 5 gives 2, built from columns 0 to 3. A
    // side of 1 stays 1, and the min() below then reads its only row or column twice.
    Image half{std::max(image.Width / 2, 1), std::max(image.Height / 2, 1), {}, image.HasAlpha};
    half.Pixels.reserve(static_cast<std::size_t>(half.Width) * half.Height);
    for (int y = 0; y < half.Height; ++y) {
        const int top = std::min(2 * y + 1, image.Height - 1);
        for (int x = 0; x < half.Width; ++x) {
            const int right = std::min(2 * x + 1, image.Width - 1);
            const Color32 a = image.At(2 * x, 2 * y), b = image.At(right, 2 * y);
            const Color32 c = image.At(2 * x, top), d = image.At(right, top);
            const auto mean = [&](std::uint8_t Color32::*channel) {
                // The sum is an int, so four channels cannot overflow; the 2 rounds to nearest, as
                // in 0, 0, 0, 2 giving 1.
                return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
            };
            half.Pixels.push_back({mean(&Color32::R), mean(&Color32::G), mean(&Color32::B), mean(&Color32::A)});
        }
    }
    return half;
}

void BleedColors(Image& image) {
    std::vector<Color32>& pixels = image.Pixels;
    if (!image.HasAlpha || image.Width <= 0) return;
    const auto width = static_cast<std::size_t>(image.Width);

    // A breadth-first flood from all visible pixels at once.
    std::vector<std::uint8_t> isReached(pixels.size());
    std::vector<std::uint32_t> queue;
    queue.reserve(pixels.size());
    for (std::uint32_t i = 0; i < pixels.size(); ++i) {
        isReached[i] = pixels[i].A != 0;
        if (isReached[i]) queue.push_back(i);
    }
    // Stops once all pixels are queued. With no visible pixel the queue starts empty and the image
    // stays as it is.
    for (std::size_t next = 0; next < queue.size() && queue.size() < pixels.size(); ++next) {
        const std::size_t from = queue[next];
        const auto spreadTo = [&](std::size_t to) {
            if (isReached[to]) return;
            isReached[to] = true;
            // Alpha stays 0, so the pixel takes a colour but remains invisible.
            pixels[to] = {pixels[from].R, pixels[from].G, pixels[from].B, 0};
            queue.push_back(static_cast<std::uint32_t>(to));
        };
        // Without the column tests the flood would wrap between rows: at width 4, pixel 4 starts a
        // row and pixel 3 ends the one before it.
        if (from % width > 0) spreadTo(from - 1);
        if (from % width + 1 < width && from + 1 < pixels.size()) spreadTo(from + 1);
        if (from >= width) spreadTo(from - width);
        if (from + width < pixels.size()) spreadTo(from + width);
    }
}

}  // namespace Engine
