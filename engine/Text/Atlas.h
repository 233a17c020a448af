#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Core/Geometry.h"

namespace Engine {

class Asset;
class Font;
class Material;
class Picture;
class Texture;
struct Image;

/// Glyphs and pictures, drawn when first needed into a few shared textures, so that a whole interface is one batch.
///
/// Each is drawn somewhat larger than it is shown, at one of a ladder of sizes. That keeps it sharp at any position
/// between pixels, and an animated scale needs only a handful of drawings, with no visible step between them.
class Atlas {
public:
    struct Region {
        const Texture* Page = nullptr;  ///< Null when there is nothing to show.
        Rect Box;                       ///< What UV covers, which includes a clear margin.
        Rect UV;
    };

    /// Opaque white in every page.
    static const Rect PlainUV;

    static Atlas& Current();

    /// `shownPixels` is the em on the screen. `growth` and the box are in ems, the box from the pen.
    const Region& Glyph(const std::shared_ptr<Font>& font, std::uint32_t glyph, float shownPixels, float growth);
    /// The box is in the picture's units, from its bottom left.
    const Region& Picture(const std::shared_ptr<Engine::Picture>& picture, float shownPixelsPerUnit);
    const Texture& AnyPage();
    /// Draws a page as it is, times the vertex colours.
    const std::shared_ptr<Engine::Material>& Material();

    int PageCount() const { return static_cast<int>(mPages.size()); }
    /// Starts afresh once too many pages have filled, as they do with sizes that are no longer shown. Regions and pages
    /// are valid until then, so it is called between frames.
    void Tidy();

private:
    struct Key {
        const Asset* Source;
        std::uint32_t Glyph;
        int Pixels;
        int GrowthSteps;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::shared_ptr<const Asset> Source;  ///< Held so that its address stays its own.
        Region Place;
    };
    /// A row of a page, filled from the left.
    struct Shelf {
        Texture* Page;
        Vec2i Next;
        int Height;
    };

    /// `origin` is the image's bottom left corner, in pixels.
    Region Store(const Image& image, const Vec2& origin, float pixelsPerUnit);
    Shelf& ShelfFor(const Vec2i& size);
    void AddPage();

    std::unordered_map<Key, Entry, KeyHash> mEntries;
    std::vector<std::shared_ptr<Texture>> mPages;
    std::vector<Shelf> mShelves;
    int mUsedHeight = 0;  ///< Of the last page.
    int mPageLimit = 2;
    bool mWasJustEmptied = false;
    std::shared_ptr<Engine::Material> mMaterial;
};

}  // namespace Engine
