/*
 * Brings bitmaps to sides that are powers of two, or shrinks them by a whole divider. EnlargeToPOT
 * copies the pixels as they are, while ScaleDownToPOT goes through ScalePixels, which blends four
 * source pixels for each result pixel; both fill the rest with RepeatEdges. The blend weights come
 * from a table that is built on first use and is written and read through GetInpixelMapOffset.
 * DividePixels averages square cells instead. Where the sizes do not allow the work, the bitmap
 * functions return the source.
 */
#include "framework/Visuals/Textures/TextureXScaling.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "framework/Common/Toolkit/Maths.h"
#include "framework/Visuals/Textures/Channels.h"
#include "framework/Visuals/Textures/TextureX.h"

namespace Corvand::Visuals::TextureX {

using Channels::WeightedMean;
using Engine::Color32;
using std::int64_t;

namespace {

// The largest power of two that an int holds. A longer side would have to be rounded up to one
// that does not fit.
constexpr int LargestPowerOfTwo = 1 << 30;
/// The last band is 1 like the one before it, not 1.5.
constexpr std::array<float, ScaleInpixelForExpRatioSize> BandExponents{0, 0.5f, 1, 1};
/// A fainter pixel is made invisible.
constexpr int LeastScaledAlpha = 4;

using CornerWeights = std::span<const int, ScaleInpixelForPixelSize>;

int NextPowerOfTwo(int side) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(side)));
}

/// The side that follows when the other one goes from `other` to `scaledOther`. It stays below `half`.
int FollowingSide(int side, int half, int other, int scaledOther) {
    return static_cast<int>(std::min<int64_t>(int64_t{side} * scaledOther / other, half - 1));
}

std::array<int, ScaleInpixelForPixelSize> WeighCorners(int iX, int iY, float exponent) {
    const auto curve = [&](int steps) {
        const float ratio = static_cast<float>(steps) / ScaleInpixelStep;
        return Engine::RoundToInt(Common::Toolkit::ExpRatio(ratio, exponent) * ScaleInpixelForRatioOne);
    };
    std::array<int, ScaleInpixelForPixelSize> weights{};
    for (int corner = 0; corner < ScaleInpixelForPixelSize; ++corner) {
        // Bit 1 of the corner stands for the column and bit 2 for the row. A set bit means the
        // pixel itself, which weighs most at step 0, and a clear one its neighbour. BlendCorners
        // reads the corners by the same bits, so the two have to change together.
        weights[corner] = curve(corner & 1 ? ScaleInpixelStep - iX : iX) *
                          curve(corner & 2 ? ScaleInpixelStep - iY : iY) / ScaleInpixelForRatioOne;
    }
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    // Curving each side by itself can move the sum away from one whole, which would change the
    // weight of the result, so the weights are scaled back.
    for (int& weight : weights) weight = weight * ScaleInpixelForRatioOne / sum;
    return weights;
}

int BandOf(float expRatio) {
    // The limits lie halfway between the exponents 0, 0.5, 1 and 1.5, so 0.6 takes the band for
    // 0.5.
    if (expRatio < 0.25f) return ScaleInpixelForExpRatio00;
    if (expRatio < 0.75f) return ScaleInpixelForExpRatio05;
    return expRatio < 1.25f ? ScaleInpixelForExpRatio10 : ScaleInpixelForExpRatio15;
}

/// Where a scaled column or row lies in the source.
struct SourcePlace {
    int Pixel = 0;
    int Next = 0;  ///< The last pixel is its own neighbour.
    int Step = 0;

    static SourcePlace Of(int scaled, int scaledSide, int sourceSide) {
        // Counts in fractions of a source pixel, in 64 bits because of the long product. Column 3
        // of 4 in a source of 6 lies at 4.5: pixel 4, neighbour 5 and half of the steps.
        const int64_t steps = int64_t{scaled} * sourceSide * ScaleInpixelStep / scaledSide;
        const auto pixel = static_cast<int>(steps / ScaleInpixelStep);
        return {pixel, std::min(pixel + 1, sourceSide - 1), static_cast<int>(steps % ScaleInpixelStep)};
    }
};

Color32 BlendCorners(const TextureXBitmap& source, const SourcePlace& x, const SourcePlace& y, CornerWeights weights) {
    // `all` weighs by position alone, `visible` by alpha as well, so an invisible pixel lends no
    // colour. Opaque red and invisible black in equal parts give pure red with an alpha of 127.
    WeightedMean all, visible;
    for (int corner = 0; corner < ScaleInpixelForPixelSize; ++corner) {
        const Color32 sample = source.At(corner & 1 ? x.Pixel : x.Next, corner & 2 ? y.Pixel : y.Next);
        all.Add(sample, weights[corner]);
        visible.Add(sample, weights[corner] * (source.HasAlpha ? sample.A : 255));
    }
    // With nothing visible there is no weight to divide by, so the colour comes from the plain
    // mean.
    if (visible.Weight() == 0) return all.ToColor(0);
    const int64_t alpha = visible.Weight() / all.Weight();
    return visible.ToColor(alpha < LeastScaledAlpha ? 0 : Channels::ClampToByte(alpha));
}

/// An invisible cell keeps the colour of the one before it, so that filtering draws no dark fringe.
Color32 MergeCell(const TextureXBitmap& source, int64_t left, int64_t bottom, int divider, Color32 previous) {
    WeightedMean mean;
    PixelRect::Inside(source.Width, source.Height, left, bottom, left + divider, bottom + divider)
        .ForEachPixel([&](int x, int y) { mean.Add(source.At(x, y), source.HasAlpha ? source.At(x, y).A : 255); });
    if (mean.Weight() == 0) return {previous.R, previous.G, previous.B, 0};
    // Divides by the whole cell, so pixels outside the source count as invisible: one opaque pixel
    // in a cell of 2x2 gives 255 / 4, so 63. An opaque source keeps 255 even in a cell that is
    // partly outside.
    return mean.ToColor(source.HasAlpha ? Channels::ClampToByte(mean.Weight() / (int64_t{divider} * divider)) : 255);
}

}  // namespace

bool GetSizeOfEnlargedToPOT(int& potWidth, int& potHeight, int textureWidth, int textureHeight) {
    // The results are set before the checks, so they hold the original size whenever this returns
    // false. 300x200 gives 512x256 and true, 256x128 stays and gives false.
    potWidth = textureWidth;
    potHeight = textureHeight;
    if (std::min(textureWidth, textureHeight) <= 0 || std::max(textureWidth, textureHeight) > LargestPowerOfTwo) {
        return false;
    }
    potWidth = NextPowerOfTwo(textureWidth);
    potHeight = NextPowerOfTwo(textureHeight);
    return potWidth > textureWidth || potHeight > textureHeight;
}

bool GetSizeOfScaleDownToPOT(int& scaledWidth, int& scaledHeight, int textureWidth, int textureHeight) {
    if (!GetSizeOfEnlargedToPOT(scaledWidth, scaledHeight, textureWidth, textureHeight)) return false;
    scaledWidth /= 2;
    scaledHeight /= 2;
    // The side that has to shrink more sets the scale, and the other follows to keep the
    // proportions. 300x200 is first halved from 512x256 to 256x128, which is 85 and 64 percent, so
    // the width follows the height and becomes 192.
    if (int64_t{scaledWidth} * 100 / textureWidth < int64_t{scaledHeight} * 100 / textureHeight) {
        scaledHeight = FollowingSide(textureHeight, scaledHeight, textureWidth, scaledWidth);
    } else {
        scaledWidth = FollowingSide(textureWidth, scaledWidth, textureHeight, scaledHeight);
    }
    // A side of 1 halves to 0 and takes the other with it, so 3x1 ends as 1x1.
    scaledWidth = std::max(scaledWidth, 1);
    scaledHeight = std::max(scaledHeight, 1);
    return true;
}

void RepeatEdges(TextureXBitmap& bitmap, int width, int height) {
    if (bitmap.IsEmpty() || width <= 0 || height <= 0) return;
    for (int y = 0; y < bitmap.Height; ++y) {
        // Rows have to be done from the bottom up: a row past the content copies the one below it,
        // whose right part is already filled.
        if (y >= height) {
            std::ranges::copy(bitmap.Row(y - 1), bitmap.Row(y).begin());
        } else if (width < bitmap.Width) {
            std::ranges::fill(bitmap.Row(y).subspan(width), bitmap.At(width - 1, y));
        }
    }
}

TextureXBitmap EnlargeToPOT(TextureXBitmap target, const TextureXBitmap& source) {
    int width = 0, height = 0;
    if (source.IsEmpty() || !GetSizeOfEnlargedToPOT(width, height, source.Width, source.Height)) return source;
    TextureXBitmap result(std::move(target.Pixels), width, height, source.HasAlpha);
    if (result.IsEmpty()) return source;

    // Copied row by row, because the rows of the result can be longer than those of the source.
    for (int y = 0; y < source.Height; ++y) std::ranges::copy(source.Row(y), result.Row(y).begin());
    RepeatEdges(result, source.Width, source.Height);
    return result;
}

TextureXBitmap ScaleDownToPOT(TextureXBitmap target, int& textureOriginalWidth, int& textureOriginalHeight,
                              const TextureXBitmap& source) {
    // Set first, so that they match the source when it is returned unchanged. After scaling they
    // hold the size of the content without its padding: 192x128 for a source of 300x200, inside a
    // bitmap of 256x128.
    textureOriginalWidth = source.Width;
    textureOriginalHeight = source.Height;
    int width = 0, height = 0;
    if (source.IsEmpty() || !GetSizeOfScaleDownToPOT(width, height, source.Width, source.Height)) return source;

    textureOriginalWidth = width;
    textureOriginalHeight = height;
    // Scaling pads what it leaves of its target.
    TextureXBitmap padded(std::move(target.Pixels), NextPowerOfTwo(width), NextPowerOfTwo(height), source.HasAlpha);
    return ScalePixels(std::move(padded), width, height, source, 0);
}

InpixelMap BuildInpixelMapForScaling() {
    InpixelMap map{};
    for (int band = 0; band < ScaleInpixelForExpRatioSize; ++band) {
        PixelRect{0, 0, ScaleInpixelStep, ScaleInpixelStep}.ForEachPixel([&](int iX, int iY) {
            std::ranges::copy(WeighCorners(iX, iY, BandExponents[band]),
                              map.begin() + GetInpixelMapOffset(iX, iY, band, 0));
        });
    }
    return map;
}

const InpixelMap& ScaleInpixelMap() {
    // Built once, on the first call, and shared by later ones.
    static const InpixelMap map = BuildInpixelMapForScaling();
    return map;
}

int GetInpixelMapOffset(int iX, int iY, int iExpRatio, int iPixel) {
    // Indices out of range take the nearest valid entry. The corners of one cell lie next to each
    // other, then come the cells along iX, the rows along iY and last the bands, so a cell's
    // weights can be read as one span.
    const auto limit = [](int index, int count) { return std::clamp(index, 0, count - 1); };
    const int row = limit(iY, ScaleInpixelStep) + ScaleInpixelStep * limit(iExpRatio, ScaleInpixelForExpRatioSize);
    const int cell = limit(iX, ScaleInpixelStep) + ScaleInpixelStep * row;
    return ScaleInpixelForPixelSize * cell + limit(iPixel, ScaleInpixelForPixelSize);
}

TextureXBitmap ScalePixels(TextureXBitmap target, int scaledWidth, int scaledHeight, const TextureXBitmap& source,
                           float expRatio) {
    // Takes over the target's memory and size, but whether there is alpha follows the source.
    TextureXBitmap result(std::move(target.Pixels), target.Width, target.Height, source.HasAlpha);
    const bool fits = scaledWidth <= result.Width && scaledHeight <= result.Height;
    if (!fits || scaledWidth <= 0 || scaledHeight <= 0 || source.IsEmpty()) return source;

    const std::span map(ScaleInpixelMap());
    const int band = BandOf(expRatio);
    for (int y = 0; y < scaledHeight; ++y) {
        const auto row = SourcePlace::Of(y, scaledHeight, source.Height);
        for (int x = 0; x < scaledWidth; ++x) {
            const auto column = SourcePlace::Of(x, scaledWidth, source.Width);
            const auto weights = map.subspan(GetInpixelMapOffset(column.Step, row.Step, band, 0));
            result.At(x, y) = BlendCorners(source, column, row, weights.first<ScaleInpixelForPixelSize>());
        }
    }
    RepeatEdges(result, scaledWidth, scaledHeight);
    return result;
}

std::shared_ptr<Engine::Texture> ScalePixels(int targetWidth, int targetHeight, int scaledWidth, int scaledHeight,
                                             const Engine::Texture* sourceOriginalTexture, bool sourceHasAlpha,
                                             float expRatio) {
    const TextureXBitmap source = ToBitmap(sourceOriginalTexture, sourceHasAlpha);
    return ToTexture(
        ScalePixels({targetWidth, targetHeight, sourceHasAlpha}, scaledWidth, scaledHeight, source, expRatio), true);
}

TextureXBitmap DividePixels(Engine::Rect& sourceRectOnResized, const TextureXBitmap& source, int divider, int border) {
    // Set before any return, so that an unchanged source is described as filling the whole result.
    sourceRectOnResized = {0, 0, 1, 1};
    if (divider <= 1 || source.IsEmpty()) return source;
    const int64_t margin = std::max(border, 0);
    // Rounded up so that the last cell covers what is left: 10 pixels with a border of 1 and a
    // divider of 4 need 12 / 4, so 3 cells.
    const int64_t width = (source.Width + 2 * margin + divider - 1) / divider;
    const int64_t height = (source.Height + 2 * margin + divider - 1) / divider;
    if (TextureXBitmap::PixelCount(width, height) == 0) return source;

    const auto share = [&](int64_t pixels, int64_t cells) {
        return static_cast<float>(pixels) / static_cast<float>(divider * cells);
    };
    // Fractions of the result's side: in the example of 10 pixels, the source starts at 1/12 and
    // is 10/12 wide.
    sourceRectOnResized = {share(margin, width), share(margin, height), share(source.Width, width),
                           share(source.Height, height)};

    TextureXBitmap result(static_cast<int>(width), static_cast<int>(height), source.HasAlpha);
    PixelRect{0, 0, result.Width, result.Height}.ForEachPixel([&](int x, int y) {
        // The left neighbour has to be finished before this cell. The first cell of a row has none
        // and starts from the default colour.
        const Color32 previous = x > 0 ? result.At(x - 1, y) : Color32();
        result.At(x, y) =
            MergeCell(source, int64_t{x} * divider - margin, int64_t{y} * divider - margin, divider, previous);
        // Even an opaque source can get invisible cells where a wide border leaves a cell wholly
        // outside it.
        result.HasAlpha |= result.At(x, y).A < 255;
    });
    return result;
}

std::shared_ptr<Engine::Texture> DividePixels(Engine::Rect& sourceRectOnResized,
                                              const Engine::Texture* sourceOriginalTexture, bool sourceHasAlpha,
                                              int divider, int border) {
    const TextureXBitmap source = ToBitmap(sourceOriginalTexture, sourceHasAlpha);
    return ToTexture(DividePixels(sourceRectOnResized, source, divider, border), true);
}

}  // namespace Corvand::Visuals::TextureX
