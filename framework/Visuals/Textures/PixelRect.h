#pragma once

#include <algorithm>
#include <cstdint>

namespace Corvand::Visuals {

/// Whole pixels: the bottom left one and the size.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    /// The part of the columns x0 up to x1 and the rows y0 up to y1 that lies inside an image; all zero for none.
    static PixelRect Inside(int imageWidth, int imageHeight, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                            std::int64_t y1) {
        x0 = std::max<std::int64_t>(x0, 0);
        y0 = std::max<std::int64_t>(y0, 0);
        x1 = std::min<std::int64_t>(x1, imageWidth);
        y1 = std::min<std::int64_t>(y1, imageHeight);
        if (x1 <= x0 || y1 <= y0) return {};
        return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    }

    /// Calls `visit(x, y)` row by row. For rectangles that Inside has made.
    template <class Visit>
    void ForEachPixel(Visit visit) const {
        for (int y = Y; y < Y + Height; ++y) {
            for (int x = X; x < X + Width; ++x) visit(x, y);
        }
    }
};

}  // namespace Corvand::Visuals
