/*
 * Lays out rich text on demand and paints it as layers of quads, from back to front: shadow,
 * outline, letters. The setters for the text and the fonts discard the format of the last layout,
 * while the other layout settings are plain fields that LayoutIn compares through a fresh
 * TextFormat. PaintText calls LayoutIn first, because PaintLayer reads the stored layout and fonts
 * without bringing them up to date.
 */
#include "engine/Text/TextMesh.h"

#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/Atlas.h"
#include "engine/Text/QuadBatch.h"

namespace Engine {

void TextMesh::SetText(std::string_view text) {
    if (text == mText) return;
    mText = text;
    mLaidOutFormat.reset();
}

const std::shared_ptr<Font>& TextMesh::Font() const {
    if (!mFont) mFont = GetScene().Assets().Get<Engine::Font>("Fonts/Quicksand-Medium.ttf");
    return mFont;
}

void TextMesh::SetFont(std::shared_ptr<Engine::Font> font) {
    mFont = std::move(font);
    // The format holds bare pointers, so without the reset a font created at the address of a
    // freed one could compare equal and leave the old layout in place.
    mLaidOutFormat.reset();
}

const std::shared_ptr<Font>& TextMesh::BoldFont() const {
    if (!mBoldFont) mBoldFont = GetScene().Assets().Get<Engine::Font>("Fonts/Quicksand-Bold.ttf");
    return mBoldFont;
}

void TextMesh::SetBoldFont(std::shared_ptr<Engine::Font> font) {
    mBoldFont = std::move(font);
    mLaidOutFormat.reset();
}

const std::shared_ptr<Material>& TextMesh::FontMaterial() const {
    return mMaterial ? mMaterial : Atlas::Current().Material();
}

void TextMesh::Describe(Fields<TextMesh>& fields) {
    fields.Add("Text", &TextMesh::Text, &TextMesh::SetText);
    fields.Add("Font", &TextMesh::Font, &TextMesh::SetFont);
    fields.Add("BoldFont", &TextMesh::BoldFont, &TextMesh::SetBoldFont);
    fields.Add("FontMaterial", &TextMesh::mMaterial);
    fields.Add("Color", &TextMesh::Color);
    fields.Add("FontSize", &TextMesh::FontSize);
    fields.Add("IsAutoSizing", &TextMesh::IsAutoSizing);
    fields.Add("FontSizeMin", &TextMesh::FontSizeMin);
    fields.Add("FontSizeMax", &TextMesh::FontSizeMax);
    fields.Add("Alignment", &TextMesh::Alignment);
    fields.Add("IsWrapping", &TextMesh::IsWrapping);
    fields.Add("LineSpacing", &TextMesh::LineSpacing);
    fields.Add("LetterSpacing", &TextMesh::LetterSpacing);
    fields.Add("Thickening", &TextMesh::Thickening);
    fields.Add("OutlineWidth", &TextMesh::OutlineWidth);
    fields.Add("OutlineColor", &TextMesh::OutlineColor);
    fields.Add("ShadowOffset", &TextMesh::ShadowOffset);
    fields.Add("ShadowColor", &TextMesh::ShadowColor);
}

const TextLayout& TextMesh::LayoutIn(const Rect& area) const {
    // Without auto sizing both limits are FontSize, so 28 gives a range from 28 to 28 and leaves
    // one size to choose.
    const TextFormat format{.RegularFont = Font().get(),
                            .BoldFont = BoldFont().get(),
                            .Area = area,
                            .Alignment = Alignment,
                            .IsWrapping = IsWrapping,
                            .MinSize = IsAutoSizing ? FontSizeMin : FontSize,
                            .MaxSize = IsAutoSizing ? FontSizeMax : FontSize,
                            .LineSpacing = LineSpacing,
                            .LetterSpacing = LetterSpacing};
    // An empty optional differs from every format, so a reset forces a new layout. The result is
    // replaced in place: a reference returned earlier then shows the new layout.
    if (mLaidOutFormat != format) {
        mLayout = LayOutText(mText, format);
        mLaidOutFormat = format;
    }
    return mLayout;
}

void TextMesh::PaintText(QuadBatch& batch, const Rect& area) const {
    if (!(Color.A > 0)) return;
    const float size = LayoutIn(area).Size;
    batch.SetMaterial(mMaterial.get());

    // Whole layers, so that no letter's outline covers its neighbour. Those behind fade faster, or they would show
    // through the fading letters and darken them.
    const float opacity = Clamp01(Color.A * batch.Tint().A);
    // With Color.A at 0.5 and a tint alpha of 1, an opaque shadow gets 1 * 0.5 * 0.25 = 0.125,
    // against 0.5 for the letters.
    const auto behind = [&](const Engine::Color& color) {
        return color.WithAlpha(color.A * Color.A * opacity * opacity);
    };
    const float outerGrowth = Thickening + OutlineWidth;
    if (ShadowColor.A > 0) PaintLayer(batch, outerGrowth, ShadowOffset * size, behind(ShadowColor));
    if (OutlineWidth > 0) PaintLayer(batch, outerGrowth, {}, behind(ToColor(OutlineColor)));
    PaintLayer(batch, Thickening, {}, std::nullopt);
}

void TextMesh::PaintLayer(QuadBatch& batch, float growth, const Vec2& offset,
                          std::optional<Engine::Color> color) const {
    // A given colour wins over tags, which keeps the shadow and the outline in one colour.
    // Otherwise a tagged part keeps its own hue and has its alpha multiplied by Color.A.
    const auto colorOf = [&](const std::optional<Color32>& tagged) {
        return color.value_or(tagged ? ToColor(*tagged) * Engine::Color::White().WithAlpha(Color.A) : Color);
    };
    Atlas& atlas = Atlas::Current();
    for (const TextLayout::Glyph& glyph : mLayout.Glyphs) {
        // The layout has bare pointers but the atlas is given shared ones, so the owner is found
        // by comparing.
        const auto& font = glyph.Source == mFont.get() ? mFont : mBoldFont;
        const Atlas::Region& region = atlas.Glyph(font, glyph.Index, glyph.Size * batch.PixelsPerUnit(), growth);
        const Vec2 pen = glyph.Pen + offset;
        const Rect box = Rect::FromMinMax(pen + region.Box.Min() * glyph.Size, pen + region.Box.Max() * glyph.Size);
        batch.Add(box, region.Page, region.UV, colorOf(glyph.Color));
    }
    // Underlines are plain boxes, so growth widens them on all four sides: 0.1 ems at size 28 adds
    // 2.8 units.
    const float margin = growth * mLayout.Size;
    for (const auto& [box, tagged] : mLayout.Underlines) {
        const Engine::Color lineColor = colorOf(tagged);
        batch.AddPlain(Rect::FromMinMax(box.Min() + offset - margin, box.Max() + offset + margin), lineColor,
                       lineColor);
    }
}

}  // namespace Engine
