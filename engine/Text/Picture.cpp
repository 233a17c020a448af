/*
 * Loads a picture either as pixels or as SVG text, and draws it at a requested size. The
 * constructor tries the pixel formats first and keeps the SVG source only when they fail, so a set
 * mBitmap tells Rasterize which way to go. Pixels are halved until they fit, while an SVG is drawn
 * anew each time.
 */
#include "engine/Text/Picture.h"

#include <sstream>

#include "engine/Core/Error.h"
#include "engine/Scene/AssetStore.h"

namespace Engine {
namespace {

Vec4 ReadBorder(const std::string& svg, const Vec2& size) {
    constexpr std::string_view Attribute = "data-border=\"";
    const std::size_t at = svg.find(Attribute);
    if (at == std::string::npos) return {};

    // Reading stops at the closing quote, so fewer than four numbers leave the stream failed and
    // end in the Error below.
    std::istringstream numbers(svg.substr(at + Attribute.size()));
    Vec4 border;
    numbers >> border.x >> border.y >> border.z >> border.w;
    const bool fits = border.x + border.z <= size.x && border.y + border.w <= size.y;
    if (!numbers || !fits || glm::any(glm::lessThan(border, Vec4()))) {
        throw Error("data-border must be four widths (left, bottom, right, top) that fit the picture");
    }
    return border;
}

}  // namespace

Picture::Picture(std::string fileData)
    : mBitmap(DecodeImage({reinterpret_cast<const std::uint8_t*>(fileData.data()), fileData.size()})) {
    if (mBitmap) {
        mSize = {mBitmap->Width, mBitmap->Height};
        BleedColors(*mBitmap);
        return;
    }
    mSvg = std::move(fileData);
    // Decoded once to prove that the text is readable and to learn its size; these pixels are then
    // dropped.
    const std::optional<Image> image = DecodeSvg(mSvg);
    if (!image) throw Error("the file is no SVG, PNG or JPG picture");
    mSize = {image->Width, image->Height};
    mBorder = ReadBorder(mSvg, mSize);
}

std::shared_ptr<Picture> Picture::FindAsset(AssetStore& assets, const std::string& name) {
    std::optional<std::string> file = assets.FindFile(name);
    return file ? std::make_shared<Picture>(std::move(*file)) : nullptr;
}

Picture::Raster Picture::Rasterize(int pixels) const {
    const float longerSide = std::max(mSize.x, mSize.y);
    // mSvg is empty for a bitmap, so this affects SVGs alone. A soft 64 by 32 picture asked for at
    // 200 is drawn at 64, with a PixelsPerUnit of 1.
    if (mSvg.find(R"(data-soft="true")") != std::string::npos) pixels = std::min(pixels, CeilToInt(longerSide));
    if (!mBitmap) return {DecodeSvg(mSvg, Vec2i(pixels)).value_or(Image{}), static_cast<float>(pixels) / longerSide};

    // Never enlarged: 1024 by 512 asked for at 300 is halved twice, to 256 by 128. The limit is at
    // least 1, so a request for zero pixels stops there too.
    Image image = *mBitmap;
    while (std::max(image.Width, image.Height) > std::max(pixels, 1)) image = Halved(image);
    // Taken from the result, since halving may end well below `pixels`; in that example it is 256
    // / 1024 = 0.25.
    const float pixelsPerUnit = static_cast<float>(std::max(image.Width, image.Height)) / longerSide;
    return {std::move(image), pixelsPerUnit};
}

}  // namespace Engine
