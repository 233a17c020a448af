#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Core/Maths.h"
#include "engine/Scene/Asset.h"

namespace Engine {

class AssetStore;

/// Lengths are in ems, with y up from the baseline.
struct FontMetrics {
    float Ascent = 0;
    float Descent = 0;  ///< Negative.
    float UnderlineY = 0;
    float UnderlineThickness = 0;
};

/// A glyph as shaping leaves it. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t Glyph = 0;
    std::size_t Character = 0;  ///< Index of the first character that it stands for.
    Vec2 Offset;
    float Advance = 0;
};

struct GlyphBitmap {
    Vec2i Origin;  ///< Of the bottom left pixel, from the pen.
    Vec2i Size;
    std::vector<std::uint8_t> Coverage;  ///< Rows from the bottom up.
};

/// One weight of a typeface.
class Font final : public Asset {
public:
    /// Throws Error when the data is no scalable font.
    explicit Font(std::string fileData);
    ~Font() override;

    /// By file name, such as "Fonts/Quicksand-Bold.ttf".
    static std::shared_ptr<Font> FindAsset(AssetStore& assets, const std::string& name);

    const FontMetrics& Metrics() const { return mMetrics; }
    bool HasCharacter(char32_t code) const;

    /// Left to right, kerned, and without ligatures, so that every letter keeps a box of its own.
    std::vector<ShapedGlyph> Shape(std::span<const char32_t> text) const;

    /// Unhinted, so that its shape is the same at every size. `growth` widens it all round by that many pixels, with
    /// round corners. Empty for a blank.
    GlyphBitmap Rasterize(std::uint32_t glyph, int pixelsPerEm, float growth) const;

private:
    struct Faces;

    std::string mFileData;  ///< Both libraries read from it for as long as they live.
    std::unique_ptr<Faces> mFaces;
    FontMetrics mMetrics;
};

}  // namespace Engine
