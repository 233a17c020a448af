#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Scene/Component.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextLayout.h"

namespace Engine {

class Material;
class QuadBatch;

/// Rich text (see Markup.h): what WorldText and CanvasText share. Sizes and boxes are in the object's local units.
/// Every setting may be written at any time, also on an inactive object; the layout follows when it is next needed.
class TextMesh : public Component {
public:
    Engine::Color Color = Engine::Color::White();  ///< Its alpha also fades the outline, the shadow and <color> parts.
    float FontSize = 28;                           ///< The em.
    /// Takes the largest size from FontSizeMin to FontSizeMax at which the text fits its area, in place of FontSize.
    bool IsAutoSizing = false;
    float FontSizeMin = 12;
    float FontSizeMax = 28;
    TextAlignment Alignment = TextAlignment::Center;
    bool IsWrapping = true;
    float LineSpacing = 1;    ///< Times the font's own.
    float LetterSpacing = 0;  ///< Ems.

    float Thickening = 0;    ///< Ems added all round each letter, for weights beyond the font's.
    float OutlineWidth = 0;  ///< Ems.
    Color32 OutlineColor{0, 0, 0, 255};
    Vec2 ShadowOffset;  ///< Ems. The shadow is a sharp copy of the outlined text.
    Engine::Color ShadowColor = Engine::Color::Clear();

    const std::string& Text() const { return mText; }
    void SetText(std::string_view text);

    /// Fonts/Quicksand-Medium.ttf unless set.
    const std::shared_ptr<Engine::Font>& Font() const;
    void SetFont(std::shared_ptr<Engine::Font> font);
    /// For <b>. Fonts/Quicksand-Bold.ttf unless set.
    const std::shared_ptr<Engine::Font>& BoldFont() const;
    void SetBoldFont(std::shared_ptr<Engine::Font> font);
    /// Unless set, a shared material with the shader "Lettro".
    const std::shared_ptr<Material>& FontMaterial() const;
    void SetFontMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }

    /// The boxes of the whole text, its lines and its characters. Asking brings it up to date.
    const TextLayout& Layout() const { return LayoutIn(Area()); }

    static void Describe(Fields<TextMesh>& fields);

protected:
    /// What the text is aligned in, wrapped at and sized to.
    virtual Rect Area() const = 0;
    void PaintText(QuadBatch& batch, const Rect& area) const;

private:
    const TextLayout& LayoutIn(const Rect& area) const;
    /// `color` stands for that of the letters, when given.
    void PaintLayer(QuadBatch& batch, float growth, const Vec2& offset, std::optional<Engine::Color> color) const;

    std::string mText;
    mutable std::shared_ptr<Engine::Font> mFont;
    mutable std::shared_ptr<Engine::Font> mBoldFont;
    std::shared_ptr<Material> mMaterial;
    mutable TextLayout mLayout;
    mutable std::optional<TextFormat> mLaidOutFormat;  ///< None when the text or a font has changed since.
};

}  // namespace Engine
