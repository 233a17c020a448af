/*
 * Keeps an image in memory and notes which rows were written, so that the renderer can bring its
 * copy on the graphics card up to date. Pixel writes pass through the block form of SetPixels,
 * which enforces the alpha rule, widens the range of changed rows and marks the texture changed.
 * TakeChangedRows hands that range over and empties it. A texture without pixels in memory counts
 * as a render target and refuses ToImage, SetPixels and Resize.
 */
#include "engine/Rendering/Texture.h"

#include <algorithm>
#include <bit>
#include <utility>

#include <fmt/format.h>

#include "engine/Rendering/OptionalKey.h"
#include "engine/Rendering/RenderTexture.h"

namespace Engine {
namespace {

/// None when there is no such file; throws when it is no image.
std::optional<Image> LoadImage(const AssetStore& assets, const std::string& file, const Vec2i& svgSize) {
    const std::optional<std::string> contents = assets.FindFile(file);
    if (!contents) return std::nullopt;
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(contents->data()), contents->size());
    std::optional<Image> image = file.ends_with(".svg") ? DecodeSvg(*contents, svgSize) : DecodeImage(bytes);
    if (!image) throw Error(fmt::format("{} is not a sound PNG, JPG or SVG image", file));
    BleedColors(*image);
    return image;
}

void RequirePossibleSize(int width, int height) {
    if (Texture::IsPossibleSize(width, height)) return;
    throw Error(fmt::format("A texture cannot be {}x{}; its sides run from 1 to {}", width, height, MaxImageSide));
}

Image BlankImage(int width, int height, bool hasAlpha) {
    // Comes before the allocation, so a negative side never reaches the conversion to size_t.
    RequirePossibleSize(width, height);
    const Color32 blank = ToColor32(hasAlpha ? Color::Clear() : Color::Black());
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, blank), hasAlpha};
}

}  // namespace

// Leaving Pixels empty is what makes IsRenderTarget true.
Texture::Texture(WithoutPixels, int width, int height) : mImage{width, height} {
    RequirePossibleSize(width, height);
}

Texture::Texture(int width, int height, const TextureOptions& options)
    : mImage(BlankImage(width, height, options.HasAlpha)),
      mHasMipmaps(options.HasMipmaps),
      mIsLinear(options.IsLinear) {}

Texture::Texture(const Image& image, bool hasMipmaps, bool isLinear)
    : Texture(image.Width, image.Height, {image.HasAlpha, hasMipmaps, isLinear}) {
    // Goes through SetPixels so that an image without alpha gets opaque pixels and one with too
    // few pixels throws.
    SetPixels(image.Pixels);
}

std::shared_ptr<Texture> Texture::White() {
    auto white = std::make_shared<Texture>(Image{1, 1, {{255, 255, 255, 255}}});
    white->SetName("White");
    return white;
}

int Texture::MipmapCount() const {
    // Counts the full size and the halvings down to 1: a longer side of 256 gives 9 levels, as
    // does 300.
    return mHasMipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(Width(), Height())))) : 1;
}

std::int64_t Texture::ByteCount() const {
    std::int64_t pixels = 0;
    for (int level = 0; level < MipmapCount(); ++level) {
        // The shorter side stays at 1 while the longer goes on halving: 4x2 with mipmaps sums 8 +
        // 2 + 1 = 11 pixels.
        pixels += std::int64_t{std::max(Width() >> level, 1)} * std::max(Height() >> level, 1);
    }
    return pixels * static_cast<std::int64_t>(sizeof(Color32));
}

void Texture::SetWrap(TextureWrap wrap) {
    if (std::exchange(mWrap, wrap) != wrap) MarkChanged();
}

Image Texture::ToImage(int level) const {
    if (IsRenderTarget()) throw Error(fmt::format("Texture '{}': its pixels are not in memory", Name()));
    Image image = mImage;
    // Stops at a single pixel, so a level past the last gives the 1x1 image.
    for (; level > 0 && image.Pixels.size() > 1; --level) image = Halved(image);
    return image;
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const Color32> pixels) {
    // Subtracting x from the texture's width, instead of adding it to the block's, keeps a huge
    // block from overflowing the sum.
    const bool isInside = std::min({x, y, width, height}) >= 0 && width <= Width() - x && height <= Height() - y;
    if (IsRenderTarget() || !isInside || std::ssize(pixels) < std::int64_t{width} * height) {
        throw Error(fmt::format("Texture '{}' ({}x{}): cannot write {} pixels as {}x{} at {}, {}", Name(), Width(),
                                Height(), pixels.size(), width, height, x, y));
    }
    // Or-ing with 255 forces full alpha; with 0 it leaves the pixel as it is.
    const std::uint8_t leastAlpha = HasAlpha() ? 0 : 255;
    for (int row = 0; row < height; ++row) {
        std::ranges::transform(pixels.subspan(static_cast<std::size_t>(row) * width, width),
                               mImage.Pixels.begin() + std::ptrdiff_t{y + row} * Width() + x, [=](Color32 pixel) {
                                   pixel.A |= leastAlpha;
                                   return pixel;
                               });
    }
    // An empty range must not take part in the minimum, or its 0 would pull in the rows from the
    // bottom up. Writing rows 5 to 8 and then 1 to 2 gives 1 to 8: a single range, with the
    // unwritten rows between included.
    const bool wasUnchanged = mChangedRows.Begin == mChangedRows.End;
    mChangedRows = {wasUnchanged ? y : std::min(mChangedRows.Begin, y), std::max(mChangedRows.End, y + height)};
    MarkChanged();
}

void Texture::Resize(int width, int height) {
    if (IsRenderTarget()) throw Error(fmt::format("Texture '{}': a render texture cannot be resized", Name()));
    // Throws for an impossible size before anything has changed.
    mImage = BlankImage(width, height, HasAlpha());
    // Rows noted so far belong to the old size.
    mChangedRows = {};
    // Storage on the graphics card has a fixed size, so the next drawing makes it anew.
    Mirror().reset();
    MarkChanged();
}

Texture::Rows Texture::TakeChangedRows() const {
    return std::exchange(mChangedRows, {});
}

std::shared_ptr<Texture> Texture::FindAsset(AssetStore& assets, const std::string& name) {
    const std::optional<Image> image = LoadImage(assets, name, {});
    // An image file wins over a render texture of the same name.
    if (!image) return assets.Find<RenderTexture>(name);
    return std::make_shared<Texture>(*image, true);
}

std::shared_ptr<Texture> Texture::FromData(const DataNode& data, const FieldReader& reader) {
    data.AllowOnlyKeys({"File", "Size", "Wrap", "HasMipmaps"});
    const DataNode& file = data.Get("File");
    const std::optional<Image> image = LoadImage(reader.Assets(), file.AsText(), ReadOr(data, "Size", Vec2i(), reader));
    if (!image) file.FailExpecting("the name of an image file among the assets");
    auto texture = std::make_shared<Texture>(*image, ReadOr(data, "HasMipmaps", true, reader));
    texture->SetWrap(ReadOr(data, "Wrap", TextureWrap::Clamp, reader));
    return texture;
}

}  // namespace Engine
