/*
 * Packs glyphs and pictures into shared texture pages and tells where each lies. Glyph and Picture
 * round the size up to a rung, look for the result in mEntries, and only on a miss rasterize and
 * Store it. Store takes room on a shelf, a strip of a page that is filled from left to right. Tidy
 * throws out all pages and entries together when there are too many, so regions must be asked for
 * again after it.
 */
#include "engine/Text/Atlas.h"

#include <algorithm>

#include "engine/Device/Device.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Texture.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/Font.h"
#include "engine/Text/Picture.h"

namespace Engine {
namespace {

constexpr int MinPageWidth = 1024;
constexpr int PageHeight = 2048;
constexpr int PlainSide = 4;
constexpr int Margin = 2;  // Clear pixels all round, into which edges fade.
constexpr int MinPixels = 8;
constexpr int MaxGlyphPixels = 362;
constexpr int MaxPicturePixels = 1000;
constexpr float MaxGrowth = 0.3f;
constexpr float GrowthStepsPerPixel = 8;

/// Rungs are the square root of 2 apart. Small things get 1.4 to 2 pixels for each on the screen, about what bilinear
/// filtering can average; large ones can do with fewer.
int RungFor(float shownPixels, int maxPixels) {
    // 20 shown pixels want 28.2 and get rung 32; 100 want 116, as the extra stops at 16, and get
    // 128.
    const float wanted = shownPixels + std::min(shownPixels * 0.41f, 16.0f);
    const float rung = std::exp2(std::ceil(2 * std::log2(Clamp<float>(wanted, MinPixels, maxPixels))) / 2);
    // The top rung can round past the limit: 1000 for a picture would become 1024.
    return std::min(RoundToInt(rung), maxPixels);
}

/// The margin has the colours of the edge, so that filtering draws no fringe.
std::vector<Color32> WithMargin(const Image& image) {
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(image.Width + 2 * Margin) * (image.Height + 2 * Margin));
    for (int y = -Margin; y < image.Height + Margin; ++y) {
        for (int x = -Margin; x < image.Width + Margin; ++x) {
            // The nearest pixel of the image, which must therefore have at least one; Store turns
            // empty images away first. An image of 10 by 10 becomes 14 by 14.
            const Vec2i inside(Clamp(x, 0, image.Width - 1), Clamp(y, 0, image.Height - 1));
            Color32& pixel = pixels.emplace_back(image.Pixels[inside.y * image.Width + inside.x]);
            if (inside != Vec2i(x, y)) pixel.A = 0;
        }
    }
    return pixels;
}

Image InWhite(const GlyphBitmap& bitmap) {
    Image image{bitmap.Size.x, bitmap.Size.y};
    image.Pixels.reserve(bitmap.Coverage.size());
    for (const std::uint8_t coverage : bitmap.Coverage) image.Pixels.push_back({255, 255, 255, coverage});
    return image;
}

}  // namespace

// A point without size inside the white patch that AddPage puts in the corner of each page. On a
// page of double width it falls at x = 2 instead of 1, still within the patch's 4 pixels.
const Rect Atlas::PlainUV{1.0f / MinPageWidth, 1.0f / PageHeight, 0, 0};

Atlas& Atlas::Current() {
    return Scene::Current().Shared<Atlas>();
}

const Atlas::Region& Atlas::Glyph(const std::shared_ptr<Font>& font, std::uint32_t glyph, float shownPixels,
                                  float growth) {
    const int pixels = RungFor(shownPixels, MaxGlyphPixels);
    // Growth is a share of the glyph's size, rounded to eighths of a pixel so that nearly equal
    // values share an entry. At 64 pixels a growth of 0.1 is 51 steps, drawn as 6.375 pixels.
    const int growthSteps = RoundToInt(Clamp(growth, 0.0f, MaxGrowth) * pixels * GrowthStepsPerPixel);
    const auto [entry, isNew] = mEntries.try_emplace({font.get(), glyph, pixels, growthSteps});
    if (isNew) {
        const GlyphBitmap bitmap = font->Rasterize(glyph, pixels, growthSteps / GrowthStepsPerPixel);
        entry->second = {font, Store(InWhite(bitmap), bitmap.Origin, pixels)};
    }
    return entry->second.Place;
}

const Atlas::Region& Atlas::Picture(const std::shared_ptr<Engine::Picture>& picture, float shownPixelsPerUnit) {
    const Vec2 size = picture->Size();
    const int pixels = RungFor(std::max(size.x, size.y) * shownPixelsPerUnit, MaxPicturePixels);
    const auto [entry, isNew] = mEntries.try_emplace({picture.get(), 0, pixels, 0});
    if (isNew) {
        const auto [image, pixelsPerUnit] = picture->Rasterize(pixels);
        // The image has whole pixels but the scaled picture may not. If its height is 99.6 and the
        // image's 100, the origin is -0.4, and the image ends exactly at the picture's height.
        entry->second = {picture, Store(image, {0, size.y * pixelsPerUnit - image.Height}, pixelsPerUnit)};
    }
    return entry->second.Place;
}

const Texture& Atlas::AnyPage() {
    // Any page will do for plain areas, since each has the white patch, but there must be one.
    if (mPages.empty()) AddPage();
    return *mPages.front();
}

const std::shared_ptr<Material>& Atlas::Material() {
    if (!mMaterial) mMaterial = Scene::Current().Assets().Get<Engine::Material>("Lettro");
    return mMaterial;
}

void Atlas::Tidy() {
    // What comes back within one frame is really shown, and must not be thrown out over and over.
    if (std::exchange(mWasJustEmptied, false)) mPageLimit = std::max(mPageLimit, PageCount() + 1);
    if (PageCount() <= mPageLimit) return;
    // Entries and shelves point into the pages, so all three go together. mUsedHeight may stay as
    // it is, because without pages ShelfFor adds one, which sets it anew.
    mEntries.clear();
    mShelves.clear();
    mPages.clear();
    mWasJustEmptied = true;
}

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const Asset*>()(key.Source);
    for (const std::size_t part : {key.Glyph, unsigned(key.Pixels), unsigned(key.GrowthSteps)})
        hash = hash * 1021 + part;
    return hash;
}

Atlas::Region Atlas::Store(const Image& image, const Vec2& origin, float pixelsPerUnit) {
    const Vec2i size = Vec2i(image.Width, image.Height) + 2 * Margin;
    // An image 1020 pixels wide just fits the narrowest page with its margins. For an empty or
    // larger one the caller keeps the empty region, so it is not rasterized again.
    if (image.Pixels.empty() || std::max(size.x, size.y) > MinPageWidth) return {};

    Shelf& shelf = ShelfFor(size);
    const Vec2i corner = shelf.Next;
    shelf.Next.x += size.x;
    shelf.Page->SetPixels(corner.x, corner.y, size.x, size.y, WithMargin(image));

    // From pixel centre to pixel centre, so that filtering never reaches a neighbour.
    const Vec2 min(0.5f);
    const Vec2 max = Vec2(size) - 0.5f;
    // Used for both the place in the layout and the place on the page, so the two cover the same
    // piece. A 10 pixel image stored at 100 takes up 14 and is read from 100.5 to 113.5; around an
    // origin of 0 it is drawn from -1.5 to 11.5.
    const auto rectOf = [&](const Vec2& offset, const Vec2& unit) {
        return Rect::FromMinMax((offset + min) / unit, (offset + max) / unit);
    };
    return {shelf.Page, rectOf(origin - float{Margin}, Vec2(pixelsPerUnit)), rectOf(corner, shelf.Page->Size())};
}

Atlas::Shelf& Atlas::ShelfFor(const Vec2i& size) {
    constexpr int HeightStep = 16;
    const int height = (size.y + HeightStep - 1) / HeightStep * HeightStep;
    const auto found = std::ranges::find_if(mShelves, [&](const Shelf& shelf) {
        // Limits the waste: something 20 pixels high is rounded to 32 and accepts shelves from 32
        // to 48.
        return shelf.Height >= height && shelf.Height <= height * 3 / 2 && shelf.Next.x + size.x <= shelf.Page->Width();
    });
    if (found != mShelves.end()) return *found;

    // mUsedHeight belongs to the last page. Earlier pages get no new shelves, though those they
    // have are still filled. Store lets nothing higher than 1024 through, so a fresh page has
    // room.
    if (mPages.empty() || mUsedHeight + height > PageHeight) AddPage();
    mShelves.push_back({mPages.back().get(), {0, mUsedHeight}, height});
    mUsedHeight += height;
    return mShelves.back();
}

void Atlas::AddPage() {
    // One page should hold a whole interface, since every change of page costs a draw call.
    const Vec2i screen = Device::Current().ScreenSize();
    const int width = std::max(screen.x, screen.y) > 1200 ? 2 * MinPageWidth : MinPageWidth;
    Texture& page = *mPages.emplace_back(std::make_shared<Texture>(width, PageHeight));
    page.SetName("Atlas");
    page.SetPixels(0, 0, PlainSide, PlainSide, std::vector(PlainSide * PlainSide, Color32{255, 255, 255, 255}));
    // The first shelf begins past the white patch, which would otherwise be overwritten.
    mUsedHeight = PlainSide;
}

}  // namespace Engine
