/*
 * Opens a font from bytes in memory and tells which characters it has, how a run of text is spaced
 * and what one glyph looks like in pixels. The constructor sets up FreeType and HarfBuzz over the
 * same bytes and throws when FreeType refuses them, so the other methods can count on its handles.
 * Shape goes through HarfBuzz and yields ems, while Rasterize goes through FreeType and yields
 * pixels. The glyph index is what links the two.
 */
#include "engine/Text/Font.h"

#include <algorithm>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/Core/Error.h"
#include "engine/Scene/AssetStore.h"

namespace Engine {
namespace {

constexpr int SubPixels = 64;  // FreeType counts in 64ths of a pixel.

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
using OwnedGlyph = Owned<FT_GlyphRec_, FT_Done_Glyph>;

// The cast holds because Rasterize loads outlines rather than bitmaps, and stroking keeps that
// format.
FT_Outline& OutlineOf(const OwnedGlyph& glyph) {
    return reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
}

/// The band that a round pen of that radius covers along the loaded glyph's contours; null when that fails.
OwnedGlyph Stroke(FT_GlyphSlot slot, FT_Stroker stroker, float radius) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return nullptr;
    // FT_Get_Glyph hands over a copy that must be freed. FT_Glyph_Stroke, told not to destroy its
    // input, points `glyph` at a new object on success but leaves it at the copy on failure, where
    // wrapping it again would free the copy twice.
    const OwnedGlyph source(glyph);
    FT_Stroker_Set(stroker, RoundToInt(radius * SubPixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    return FT_Glyph_Stroke(&glyph, stroker, false) == 0 ? OwnedGlyph(glyph) : nullptr;
}

// Rounds the box outwards to whole pixels, so that no partly covered edge is lost: -10 to 130 in
// 64ths becomes -1 to 3, a width of 4.
GlyphBitmap BlankBitmapAround(const FT_Outline& outline) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const Vec2i min(glm::floor(Vec2(box.xMin, box.yMin) / float{SubPixels}));
    const Vec2i size = Vec2i(glm::ceil(Vec2(box.xMax, box.yMax) / float{SubPixels})) - min;
    return {min, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y)};
}

void AddSpans(int y, int count, const FT_Span* spans, void* target) {
    auto& bitmap = *static_cast<GlyphBitmap*>(target);
    // Index of x = 0 in this row. With Origin (-1, -2), Size.x 4 and y 0 it is 2 * 4 + 1 = 9, so a
    // span at x = 1 starts at 10, which is row 2, column 2.
    const int row = (y - bitmap.Origin.y) * bitmap.Size.x - bitmap.Origin.x;
    for (const FT_Span& span : std::span(spans, count)) {
        for (std::uint8_t& pixel : std::span(bitmap.Coverage).subspan(row + span.x, span.len)) {
            // The larger value wins, so a second outline merges with the first instead of
            // replacing it or adding up.
            pixel = std::max(pixel, span.coverage);
        }
    }
}

void Paint(FT_Library library, FT_Outline& outline, GlyphBitmap& bitmap) {
    const Vec2i max = bitmap.Origin + bitmap.Size;
    FT_Raster_Params params{};
    // Direct mode sends spans to the callback instead of filling a bitmap, and is the mode in
    // which FreeType heeds clip_box. AddSpans checks no bounds itself and depends on that box.
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = AddSpans;
    params.user = &bitmap;
    params.clip_box = {bitmap.Origin.x, bitmap.Origin.y, max.x, max.y};
    FT_Outline_Render(library, &outline, &params);
}

}  // namespace

// Members are destroyed from last to first, so the library goes after what was made from it.
// FT_Done_FreeType also frees open faces, which would leave Face dangling if it ran earlier.
struct Font::Faces {
    Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
    Owned<FT_FaceRec_, FT_Done_Face> Face;
    Owned<FT_StrokerRec_, FT_Stroker_Done> Stroker;
    Owned<hb_font_t, hb_font_destroy> Shaper;
};

Font::Font(std::string fileData) : mFileData(std::move(fileData)), mFaces(std::make_unique<Faces>()) {
    // Each handle moves into mFaces as soon as it is made, so a throw midway still releases the
    // earlier ones.
    const auto require = [](bool isFine) {
        if (!isFine) throw Error("the file is not a scalable font");
    };
    FT_Library library = nullptr;
    require(FT_Init_FreeType(&library) == 0);
    mFaces->Library.reset(library);

    FT_Face face = nullptr;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(mFileData.data());
    require(FT_New_Memory_Face(library, bytes, std::ssize(mFileData), 0, &face) == 0);
    mFaces->Face.reset(face);
    require(FT_IS_SCALABLE(face) && face->units_per_EM > 0);

    FT_Stroker stroker = nullptr;
    require(FT_Stroker_New(library, &stroker) == 0);
    mFaces->Stroker.reset(stroker);

    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(mFileData.data(), mFileData.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    // HarfBuzz counts references: the font keeps this face and the face keeps the blob, so both
    // outlive their local owners.
    const Owned<hb_face_t, hb_face_destroy> shapingFace(hb_face_create(blob.get(), 0));
    mFaces->Shaper.reset(hb_font_create(shapingFace.get()));

    const float em = face->units_per_EM;
    mMetrics = {face->ascender / em, face->descender / em, face->underline_position / em,
                face->underline_thickness / em};
}

Font::~Font() = default;

std::shared_ptr<Font> Font::FindAsset(AssetStore& assets, const std::string& name) {
    std::optional<std::string> file = assets.FindFile(name);
    return file ? std::make_shared<Font>(std::move(*file)) : nullptr;
}

bool Font::HasCharacter(char32_t code) const {
    return FT_Get_Char_Index(mFaces->Face.get(), code) != 0;
}

std::vector<ShapedGlyph> Font::Shape(std::span<const char32_t> text) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index serves as the cluster value, which HarfBuzz carries into its output; that leads
    // each glyph back to its character.
    for (std::size_t i = 0; i < text.size(); ++i) hb_buffer_add(buffer.get(), text[i], i);
    // Set before the guess, which fills in only what is still unset and would turn a right-to-left
    // script round.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(mFaces->Shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // A new hb_font_t is scaled to the face's units per em, so dividing by them gives ems.
    const float em = mFaces->Face->units_per_EM;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, Vec2(positions[i].x_offset, positions[i].y_offset) / em,
                     static_cast<float>(positions[i].x_advance) / em};
    }
    return glyphs;
}

// Although const, it changes the face's size, its glyph slot and the stroker, so calls on one Font
// must not overlap.
GlyphBitmap Font::Rasterize(std::uint32_t glyph, int pixelsPerEm, float growth) const {
    FT_Face face = mFaces->Face.get();
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0) return {};
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline& body = face->glyph->outline;
    if (body.n_points == 0) return {};

    const OwnedGlyph band = growth > 0 ? Stroke(face->glyph, mFaces->Stroker.get(), growth) : nullptr;
    // The band reaches past the body all round, so its box holds both. It can be hollow inside
    // thick strokes, hence the body is painted too. If stroking fails, the plain body is returned.
    GlyphBitmap bitmap = BlankBitmapAround(band ? OutlineOf(band) : body);
    Paint(mFaces->Library.get(), body, bitmap);
    if (band) Paint(mFaces->Library.get(), OutlineOf(band), bitmap);
    return bitmap;
}

}  // namespace Engine
