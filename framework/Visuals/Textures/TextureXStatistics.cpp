/*
 * Gathers hue, saturation and alpha figures from a texture's pixels. The public functions reach
 * those pixels through one shared walk, which visits nothing for a null texture or a render
 * target, so they then return what they set beforehand. The hue range is built on the hue counts,
 * while the used rectangle and the alpha map look at alpha alone. No state outlives a call.
 */
#include "framework/Visuals/Textures/TextureXStatistics.h"

#include <algorithm>

#include "engine/Rendering/Texture.h"
#include "framework/Visuals/Textures/TextureXBitmap.h"
#include "framework/Visuals/Tools/HSBColor.h"

namespace Corvand::Visuals::TextureX {

using Engine::Color;
using Engine::FloorToInt;
using Engine::Rect;
using Engine::Texture;
using std::int64_t;

namespace {

constexpr int BitsPerWord = 32;

/// Calls `visit(x, y, color)`.
template <class Visit>
void ForEachColor(const Texture* texture, const Rect& rect, Visit visit) {
    if (!texture || texture->IsRenderTarget()) return;
    const PixelRect inside = PixelRect::Inside(texture->Width(), texture->Height(), FloorToInt(rect.X),
                                               FloorToInt(rect.Y), FloorToInt(rect.XMax()), FloorToInt(rect.YMax()));
    inside.ForEachPixel([&](int x, int y) { visit(x, y, ToColor(texture->Pixels()[y * texture->Width() + x])); });
}

/// The least and greatest of some numbers.
struct Span {
    // An empty span runs from plus to minus infinity, so the first value enclosed becomes both
    // ends. Until then it contains nothing and its length is negative.
    float Min = Engine::Infinity;
    float Max = -Engine::Infinity;

    void Enclose(float value) {
        Min = std::min(Min, value);
        Max = std::max(Max, value);
    }
    bool Contains(float value) const { return value >= Min && value <= Max; }
    float Length() const { return Max - Min; }
};

float OppositeHue(float hue) {
    return hue >= 0.5f ? hue - 0.5f : hue + 0.5f;
}

// Needs a positive divisor. 10 by 4 gives (10 + 3) / 4 = 3, so a partly filled last cell still
// counts, and 8 by 4 stays 2.
int64_t DivideRoundingUp(int64_t dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

}  // namespace

void CountColorsOnTexture(std::span<int> countersByHue, float& saturationAvg, const Texture* texture,
                          const Rect& textureRect, float minSaturationPercent) {
    saturationAvg = 0;
    if (countersByHue.empty()) return;
    std::ranges::fill(countersByHue, 0);

    double saturationSum = 0, alphaSum = 0;
    ForEachColor(texture, textureRect, [&](int, int, const Color& color) {
        const Common::HSBColor hsb(color);
        // Grey has hue 0, so with a minimum of 0 it is counted in the first bucket, along with
        // red.
        if (color.A == 0 || hsb.s < minSaturationPercent / 100) return;
        const auto bucket = static_cast<std::size_t>(hsb.h * static_cast<float>(countersByHue.size()));
        // A hue of 1 would land one past the last counter, so it is held to the last one. With 8
        // counters hue 0.5 goes to bucket 4.
        ++countersByHue[std::min(bucket, countersByHue.size() - 1)];
        saturationSum += hsb.s * color.A;
        alphaSum += color.A;
    });
    if (alphaSum > 0) saturationAvg = static_cast<float>(saturationSum / alphaSum);
}

void CalculateTopRangeOfHueOnTexture(float& hueMin, float& hueMax, float& saturationAvg, const Texture* texture,
                                     const Rect& textureRect, int hueResolution, float topRangePercent,
                                     float minSaturationPercent) {
    hueMin = 0;
    hueMax = 1;
    saturationAvg = 0;
    if (hueResolution <= 0 || hueResolution > TextureXBitmap::MaxPixelCount) return;

    std::vector<int> counters(hueResolution);
    CountColorsOnTexture(counters, saturationAvg, texture, textureRect, minSaturationPercent);
    const auto commonest = std::ranges::max_element(counters);
    const int rarest = std::ranges::min(counters);
    // Counts from 2 to 12 at 50 percent give 2 + floor(5) = 7. Above 100 percent the threshold can
    // pass the commonest count; both spans then stay empty and the outputs keep 0 and 1.
    const double threshold = rarest + std::floor((*commonest - rarest) * double{topRangePercent} / 100);

    // A range through red is a short one on the circle turned by half.
    const auto hueOf = [&](std::ptrdiff_t bucket) { return static_cast<float>(bucket) / hueResolution; };
    // With 10 buckets of which 0 and 9 pass, the hues span 0 to 0.9 but their opposites only 0.4
    // to 0.5. The shorter span wins and is turned back, giving 0.9 to 0. A bucket stands for its
    // lower edge, so a lone bucket gives a range of no length.
    Span hues, opposites;
    for (int bucket = 0; bucket < hueResolution; ++bucket) {
        if (counters[bucket] < threshold) continue;
        hues.Enclose(hueOf(bucket));
        opposites.Enclose(OppositeHue(hueOf(bucket)));
    }

    const float topHue = hueOf(commonest - counters.begin());
    if (hues.Contains(topHue) && hues.Length() < opposites.Length()) {
        hueMin = hues.Min;
        hueMax = hues.Max;
    } else if (opposites.Contains(OppositeHue(topHue))) {
        hueMin = OppositeHue(opposites.Min);
        hueMax = OppositeHue(opposites.Max);
    }
}

Rect CalculateUsedRectOnTexture(const Texture* texture, const Rect& textureRect, int border) {
    Span columns, rows;
    ForEachColor(texture, textureRect, [&](int x, int y, const Color& color) {
        if (color.A == 0) return;
        columns.Enclose(static_cast<float>(x));
        rows.Enclose(static_cast<float>(y));
    });
    if (columns.Length() < 0) return {};
    const auto margin = static_cast<float>(std::max(border, 0));
    // The bounds hold pixel indices, so the size needs one more: columns 3 to 5 with a margin of 1
    // give X 2 and width 5. The margin may reach outside the texture.
    return {columns.Min - margin, rows.Min - margin, columns.Length() + 1 + 2 * margin, rows.Length() + 1 + 2 * margin};
}

void CreateAlphaMapOnTexture(const Texture* texture, const Rect& textureRect, float alphaLimit, int alphaMapDivider,
                             std::vector<std::uint32_t>& alphaMap, int& alphaMapWidth, int& alphaMapHeight) {
    alphaMap.clear();
    alphaMapWidth = alphaMapHeight = 0;
    if (!texture || alphaMapDivider <= 0) return;

    // Kept in 64 bits so that differences between far apart edges cannot overflow.
    const int64_t left = FloorToInt(textureRect.X), bottom = FloorToInt(textureRect.Y);
    // The size follows the rectangle, not the texture, so cells beyond the texture exist and keep
    // their bits clear.
    const int64_t width = DivideRoundingUp(FloorToInt(textureRect.XMax()) - left, alphaMapDivider);
    const int64_t height = DivideRoundingUp(FloorToInt(textureRect.YMax()) - bottom, alphaMapDivider);
    if (TextureXBitmap::PixelCount(width, height) == 0) return;

    const int64_t wordsPerRow = DivideRoundingUp(width, BitsPerWord);
    alphaMap.resize(wordsPerRow * height);
    alphaMapWidth = static_cast<int>(width);
    alphaMapHeight = static_cast<int>(height);
    ForEachColor(texture, textureRect, [&](int x, int y, const Color& color) {
        const int64_t column = (x - left) / alphaMapDivider, row = (y - bottom) / alphaMapDivider;
        // In a map 40 cells wide a row takes two words, and column 33 is bit 1 of the second.
        if (color.A >= alphaLimit) alphaMap[row * wordsPerRow + column / BitsPerWord] |= 1u << (column % BitsPerWord);
    });
}

}  // namespace Corvand::Visuals::TextureX
