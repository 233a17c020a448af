// GaussianBlur::CreateBlurBitmap.
#include <algorithm>

#include "framework/Visuals/Textures/BlurKernel.h"
#include "framework/Visuals/Textures/Channels.h"
#include "framework/Visuals/Textures/GaussianBlur.h"
#include "framework/Visuals/Textures/TextureXScaling.h"

namespace Corvand::Visuals {

using Channels::ClampToByte;
using Channels::FloorToByte;
using Common::HSBColor;
using Engine::CeilToInt;
using Engine::Color32;
using Engine::FloorToInt;
using Engine::Vec2i;
using std::int64_t;

namespace {

Color32 FromHSB(const HSBColor& hsb, std::uint8_t alpha) {
    const Engine::Color color = hsb.ToColor();
    return {FloorToByte(color.R), FloorToByte(color.G), FloorToByte(color.B), alpha};
}

/// The rectangle's own pixels, scaled down when `scale` is below 1.
TextureXBitmap CutSource(std::span<const Color32> pixels, int width, int height, const Engine::Rect& rect,
                         float scale) {
    // Low edges round down and high edges round up, so a pixel that the rectangle only touches is
    // taken whole: edges at 1.5 and 3.5 give columns 1, 2 and 3.
    const PixelRect inside = PixelRect::Inside(width, height, FloorToInt(rect.X), FloorToInt(rect.Y),
                                               CeilToInt(rect.XMax()), CeilToInt(rect.YMax()));
    TextureXBitmap source(pixels, width, height, inside, true);
    // The negated test also sends NaN this way, and a scale above 1 does not enlarge the cut.
    if (!(scale < 1)) return source;

    // Rounding up and the floor of 1 keep a thin source from vanishing: 3 pixels at 0.1 become 1,
    // and 5 at 0.5 become 3.
    const auto scaled = [&](int side) { return std::max(CeilToInt(scale * static_cast<float>(side)), 1); };
    const Vec2i size(scaled(source.Width), scaled(source.Height));
    return TextureX::ScalePixels({size.x, size.y, true}, size.x, size.y, source, 0);
}

/// Nested, centred areas: the source fills Inner, its halo the rest of Output, and the rest of Texture stays empty.
struct Layout {
    Vec2i Source;
    Vec2i Inner;
    Vec2i Output;
    Vec2i Texture;

    // With a source side of 100 and a reach of 10, enlarging gives Inner 100 and Output 120;
    // otherwise Output stays 100 and Inner shrinks to 80, which makes room for the halo inside.
    // The floor of 1 keeps Inner usable as the divisor in ToSource when twice the reach exceeds
    // the source.
    Layout(const GaussianBlur& settings, const TextureXBitmap& source, int reach)
        : Source(source.Width, source.Height) {
        const bool isEnlarged = settings.IsBluredTextureEnlargedByBlurSize;
        Inner = glm::max(isEnlarged ? Source : Source - 2 * reach, 1);
        Output = glm::max(isEnlarged ? Source + 2 * reach : Source, 1);
        Texture = Output;
        if (settings.IsBluredTexturePow2) TextureX::GetSizeOfEnlargedToPOT(Texture.x, Texture.y, Output.x, Output.y);
    }

    /// Sets each pixel of the output to `colorAt(x, y)`.
    template <class ColorAt>
    void Paint(TextureXBitmap& texture, ColorAt colorAt) const {
        const Vec2i corner = (Texture - Output) / 2;
        PixelRect{0, 0, Output.x, Output.y}.ForEachPixel(
            [&](int x, int y) { texture.At(corner.x + x, corner.y + y) = colorAt(x, y); });
    }

    /// The source column (axis 0) or row (axis 1) below a place in the output; it may lie far outside the source.
    int64_t ToSource(int axis, int place) const {
        // Places are measured from the middle, so that the centres coincide. For Source 100, Inner
        // 80 and Output 100, place 10 gives -40 * 100 / 80 + 50 = 0, the first source column, and
        // place 0 gives -12, out in the halo. The product is taken in 64 bits.
        return int64_t{place - Output[axis] / 2} * Source[axis] / Inner[axis] + Source[axis] / 2;
    }
};

/// Transparent outside the bitmap.
Color32 PixelOrClear(const TextureXBitmap& bitmap, int64_t x, int64_t y) {
    // The test runs on the 64-bit values, before they are narrowed for At, which checks nothing.
    const bool isInside = x >= 0 && y >= 0 && x < bitmap.Width && y < bitmap.Height;
    return isInside ? bitmap.At(static_cast<int>(x), static_cast<int>(y)) : Color32();
}

/// Averages colours by their channels, or else by hue, saturation and brightness.
class ColorMean {
public:
    explicit ColorMean(bool isOnHSB) : mIsOnHSB(isOnHSB) {}

    void Add(Color32 color, int weight) {
        if (!mIsOnHSB) return mMean.Add(color, weight);

        // Each hue takes the shorter way to the first one. They are counted from the second turn to stay positive.
        const HSBColor hsb(ToColor(color));
        float hue = hsb.h + 1;
        if (!mHasFirstHue) mFirstHue = hue;
        mHasFirstHue = true;
        // A first hue of 0.95 is held as 1.95. A later 0.05 arrives as 1.05, which is 0.9 away, so
        // it becomes 2.05, and equal weights average to about 2, a red, instead of 1.5, a cyan.
        if (std::abs(hue - mFirstHue) > 0.5f) hue += hue > mFirstHue ? -1.0f : 1.0f;
        mMean.Add(static_cast<int>(hue * 255), FloorToByte(hsb.s), FloorToByte(hsb.b), weight);
    }

    Color32 Result(std::uint8_t alpha) const {
        if (!mIsOnHSB) return mMean.ToColor(alpha);
        const auto mean = [&](std::size_t index) { return static_cast<float>(mMean.Mean(index)) / 255; };
        // fract drops the whole turns that Add put in.
        return FromHSB({glm::fract(mean(0)), mean(1), mean(2)}, alpha);
    }

private:
    // In HSB mode its three channels hold hue, saturation and brightness, and the hue runs past
    // 255.
    Channels::WeightedMean mMean;
    bool mIsOnHSB;
    bool mHasFirstHue = false;
    float mFirstHue = 0;
};

/// The offset that HSBColor::Add leaves every colour alone with.
bool IsNeutral(const HSBColor& offset) {
    return offset.h == 0 && offset.s == 0.5f && offset.b == 0.5f;
}

// The colour overlay comes first and the HSB offset works on its result; both keep the pixel's
// alpha.
Color32 ApplyOverlays(const GaussianBlur& settings, Color32 color) {
    if (const Engine::Color& overlay = settings.BlurOverlayColor; overlay.A > 0) {
        // An overlay alpha of 0.5 gives share(1) = 128 and keep = 127, so a channel of 200 under a
        // full overlay channel becomes 200 * 127 / 255 + 128 = 227.
        const auto share = [&](float channel) { return ClampToByte(FloorToInt(overlay.A * channel * 256)); };
        const int keep = 255 - share(1);
        const auto cover = [&](std::uint8_t own, float channel) {
            return ClampToByte(own * keep / 255 + share(channel));
        };
        if (keep < 255)
            color = {cover(color.R, overlay.R), cover(color.G, overlay.G), cover(color.B, overlay.B), color.A};
    }
    // The round trip through HSB truncates, so even the neutral offset would darken most colours by a step.
    if (!(settings.BlurOverlayHSB.a > 0) || IsNeutral(settings.BlurOverlayHSB)) return color;
    return FromHSB(HSBColor::Add(HSBColor(ToColor(color)), settings.BlurOverlayHSB), color.A);
}

// Colour and alpha are averaged apart. Samples that are transparent or outside the source add to
// weightSum alone, so they thin the alpha without darkening the colour.
Color32 BlurPixel(const GaussianBlur& settings, std::span<const BlurSample> kernel, const TextureXBitmap& source,
                  int64_t x, int64_t y) {
    ColorMean mean(settings.IsBlurOnHSBColor);
    int64_t weightSum = 0, alphaSum = 0;
    std::uint8_t firstAlpha = 0;
    for (const BlurSample& sample : kernel) {
        weightSum += sample.Weight;
        const Color32 pixel = PixelOrClear(source, x + sample.Offset.x, y + sample.Offset.y);
        if (pixel.A == 0) continue;
        mean.Add(pixel, sample.Weight * pixel.A / 255);
        alphaSum += sample.Weight * pixel.A;
        // The kernel's order matters here: its first visible sample sets the alpha when the source
        // alpha is kept.
        if (firstAlpha == 0) firstAlpha = pixel.A;
    }

    const bool isKeeping = settings.IsBlurKeepingSourceAlpha;
    // Returns before the division when the kernel is empty, and before a mean is asked for when no
    // sample was visible.
    if (weightSum == 0 || (isKeeping ? firstAlpha : alphaSum) == 0) return {};
    return ApplyOverlays(settings, mean.Result(isKeeping ? firstAlpha : ClampToByte(alphaSum / weightSum)));
}

/// The source, centred in a bitmap of the output's size, with each channel blurred by itself.
TextureXBitmap BlurChannels(const TextureXBitmap& source, const Vec2i& size, float sigma, bool isExact) {
    TextureXBitmap result(size.x, size.y, true);
    // The source is not squeezed into Inner here: the corner equals the reach for an enlarged
    // output and 0 otherwise.
    const Vec2i corner = (size - Vec2i(source.Width, source.Height)) / 2;
    PixelRect{0, 0, size.x, size.y}.ForEachPixel(
        [&](int x, int y) { result.At(x, y) = PixelOrClear(source, x - corner.x, y - corner.y); });

    std::vector<float> plane(result.Pixels.size()), blurred(plane.size());
    for (const auto channel : Channels::Rgba) {
        // gaussBlur_3 writes to its input as well, so the plane is filled anew for each channel.
        std::ranges::transform(result.Pixels, plane.begin(), [&](Color32 pixel) { return pixel.*channel / 255.0f; });
        if (isExact) {
            GaussianBlur::gaussBlur_1(plane, blurred, size.x, size.y, sigma);
        } else {
            GaussianBlur::gaussBlur_3(plane, blurred, size.x, size.y, sigma);
        }
        for (std::size_t i = 0; i < blurred.size(); ++i) result.Pixels[i].*channel = FloorToByte(blurred[i]);
    }
    return result;
}

}  // namespace

// When this returns false, the pixels are empty, both sizes are 0 and mGeneratedBlurScale keeps
// its former value.
bool GaussianBlur::CreateBlurBitmap(std::vector<Color32>& blurPixels, int& blurTextureWidth, int& blurTextureHeight,
                                    int blurStepsGlobal, std::span<const Color32> sourcePixels, int sourceTextureWidth,
                                    int sourceTextureHeight, const Engine::Rect& sourceRect) {
    // Cut first: the caller may be blurring a buffer into itself.
    const TextureXBitmap source =
        CutSource(sourcePixels, sourceTextureWidth, sourceTextureHeight, sourceRect, BluredTextureScale);
    blurPixels.clear();
    blurTextureWidth = blurTextureHeight = 0;
    // Written as a negation so that a BlurSize of NaN is refused too.
    if (source.IsEmpty() || !(std::abs(BlurSize) <= MaxBlurSize)) return false;

    const BlurRadius radius(BlurSize);
    const Layout layout(*this, source, radius.Reach);
    TextureXBitmap texture(layout.Texture.x, layout.Texture.y, true);
    if (texture.IsEmpty()) return false;

    if (BlurType == BlurTypes::CubicGaussian1 || BlurType == BlurTypes::CubicGaussian3) {
        const TextureXBitmap output = BlurChannels(source, layout.Output, radius.Sigma * BluredTextureScale,
                                                   BlurType == BlurTypes::CubicGaussian1);
        layout.Paint(texture, [&](int x, int y) { return output.At(x, y); });
    } else {
        const auto kernel = BuildBlurKernel(BlurType, radius, blurStepsGlobal >= 1 ? blurStepsGlobal : BlurSteps);
        layout.Paint(texture, [&](int x, int y) {
            return BlurPixel(*this, kernel, source, layout.ToSource(0, x), layout.ToSource(1, y));
        });
    }

    // How much the source shrank within the output: 80 / 100 = 0.8 in the example at Layout, and 1
    // for an enlarged texture.
    mGeneratedBlurScale = Engine::Vec2(layout.Inner) / Engine::Vec2(layout.Source);
    blurPixels = std::move(texture.Pixels);
    blurTextureWidth = texture.Width;
    blurTextureHeight = texture.Height;
    return true;
}

}  // namespace Corvand::Visuals
