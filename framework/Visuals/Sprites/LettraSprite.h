#pragma once

#include <string>
#include <string_view>

#include "framework/Visuals/Sprites/AnySprite.h"

namespace Engine {
class Font;
class RectTransform;
class TextMesh;
}  // namespace Engine

namespace Corvand::Visuals {

/// The sprite for a WorldText or CanvasText on the same object. It starts with that component's colour, and passes
/// every text through the tag formatter.
class LettraSprite : public AnySprite {
public:
    static constexpr std::string_view DefaultTextFormattingTags = "[cap][1space]";

    /// Put before every text. When empty, only texts that carry tags are formatted.
    std::string TextFormattingTags{DefaultTextFormattingTags};
    std::string TextDefault;  ///< Unless empty, it replaces the text at loading.

    /// As it is shown.
    const std::string& Text() const;
    void SetText(std::string_view text);
    /// As it was given.
    const std::string& UnformatedText() const { return mUnformatedText; }
    /// Formats the last text again and lays it out at once, also on an inactive object.
    void RefreshText();

    /// Throws when the object has none.
    Engine::TextMesh& TextComponent() const;

    float FontSize() const;
    void SetFontSize(float size);
    bool IsAutoFontSizing() const;
    float FontSizeMax() const;
    void SetFontSizeMax(float size);
    float FontSizeMin() const;
    void SetFontSizeMin(float size);
    const std::shared_ptr<Engine::Font>& Font() const;
    const std::shared_ptr<Engine::Material>& FontMaterial() const;
    void SetFontMaterial(std::shared_ptr<Engine::Material> material);
    /// The font's: the text draws itself with it, and its shader tells that this is text, whose colour goes to the
    /// text component and not into shader properties.
    std::shared_ptr<Engine::Material> Material() override { return FontMaterial(); }
    float OutlineWidth() const;
    void SetOutlineWidth(float width);
    Engine::Color OutlineColor() const;
    void SetOutlineColor(const Engine::Color& color);
    /// Null when the object has none.
    Engine::RectTransform* InterfaceRect() const;

    // In the object's local units; all zero without text.

    Engine::Rect GetTextRect() const;
    Engine::Vec3 TextPosition() const { return {GetTextRect().Center(), 0}; }
    Engine::Vec2 TextSize() const { return GetTextRect().Size(); }
    /// An index outside the text gives the nearest letter.
    Engine::Rect GetLetterRect(int letterIndex) const;

    /// Whether the text can show it.
    bool IsValidChar(char32_t code) const;

    static void Describe(Engine::Fields<LettraSprite>& fields);

protected:
    void OnComponentIsAwaking() override;
    void OnComponentIsLoading() override;
    void OnAnySpriteIsChangedTransparency() override;

private:
    std::string mUnformatedText;
    mutable Engine::Handle<Engine::TextMesh> mText;
    bool mHasTakenColor = false;  ///< Until then, painting would lose the text's own.
};

}  // namespace Corvand::Visuals
