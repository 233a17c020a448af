#include "framework/Visuals/Sprites/LettraSprite.h"

#include "engine/Scene/Fields.h"
#include "engine/Text/WorldText.h"
#include "engine/Widgets/CanvasText.h"
#include "engine/Widgets/RectTransform.h"
#include "framework/Common/Toolkit/Tags.h"

namespace Corvand::Visuals {

const std::string& LettraSprite::Text() const {
    return TextComponent().Text();
}

void LettraSprite::SetText(std::string_view text) {
    mUnformatedText = text;
    if (TextFormattingTags.empty() && !Common::Toolkit::IsFormattingWithTags(mUnformatedText)) {
        TextComponent().SetText(mUnformatedText);
    } else {
        TextComponent().SetText(Common::Toolkit::FormatWithTags(TextFormattingTags + mUnformatedText));
    }
}

void LettraSprite::RefreshText() {
    if (mUnformatedText.empty()) return;
    SetText(mUnformatedText);
    TextComponent().Layout();
}

Engine::TextMesh& LettraSprite::TextComponent() const {
    if (mText) return *mText;
    auto* text = GetObject().GetComponent<Engine::TextMesh>();
    if (!text) throw Engine::Error("There is no lettra (normal or GUI) attached!");
    if (!dynamic_cast<Engine::CanvasText*>(text) && !dynamic_cast<Engine::WorldText*>(text)) {
        throw Engine::Error("Unkown lettra implementation is attached!");
    }
    mText = text;
    return *text;
}

float LettraSprite::FontSize() const {
    return TextComponent().FontSize;
}

void LettraSprite::SetFontSize(float size) {
    TextComponent().FontSize = size;
}

bool LettraSprite::IsAutoFontSizing() const {
    return TextComponent().IsAutoSizing;
}

float LettraSprite::FontSizeMax() const {
    return TextComponent().FontSizeMax;
}

void LettraSprite::SetFontSizeMax(float size) {
    TextComponent().FontSizeMax = size;
}

float LettraSprite::FontSizeMin() const {
    return TextComponent().FontSizeMin;
}

void LettraSprite::SetFontSizeMin(float size) {
    TextComponent().FontSizeMin = size;
}

const std::shared_ptr<Engine::Font>& LettraSprite::Font() const {
    return TextComponent().Font();
}

const std::shared_ptr<Engine::Material>& LettraSprite::FontMaterial() const {
    return TextComponent().FontMaterial();
}

void LettraSprite::SetFontMaterial(std::shared_ptr<Engine::Material> material) {
    TextComponent().SetFontMaterial(std::move(material));
}

float LettraSprite::OutlineWidth() const {
    return TextComponent().OutlineWidth;
}

void LettraSprite::SetOutlineWidth(float width) {
    TextComponent().OutlineWidth = width;
}

Engine::Color LettraSprite::OutlineColor() const {
    return Engine::ToColor(TextComponent().OutlineColor);
}

void LettraSprite::SetOutlineColor(const Engine::Color& color) {
    TextComponent().OutlineColor = Engine::ToColor32(color);
}

Engine::RectTransform* LettraSprite::InterfaceRect() const {
    return GetObject().GetComponent<Engine::RectTransform>();
}

Engine::Rect LettraSprite::GetTextRect() const {
    return TextComponent().Layout().Box;
}

Engine::Rect LettraSprite::GetLetterRect(int letterIndex) const {
    const std::vector<Engine::Rect>& letters = TextComponent().Layout().Characters;
    if (letters.empty()) return {};
    return letters[Engine::Clamp(letterIndex, 0, static_cast<int>(letters.size()) - 1)];
}

bool LettraSprite::IsValidChar(char32_t code) const {
    constexpr char32_t Delete = 127;
    if (code == '\t' || code == '\n') return true;
    return code != Delete && Font()->HasCharacter(code);
}

void LettraSprite::Describe(Engine::Fields<LettraSprite>& fields) {
    fields.Inherit<AnySprite>();
    fields.Add("TextFormattingTags", &LettraSprite::TextFormattingTags);
    fields.Add("TextDefault", &LettraSprite::TextDefault);
    fields.AddOperation("SetText", &LettraSprite::SetText);
}

void LettraSprite::OnComponentIsAwaking() {
    AnySprite::OnComponentIsAwaking();
    TextComponent();
}

void LettraSprite::OnComponentIsLoading() {
    if (TextDefault.empty()) {
        mUnformatedText = Text();
    } else {
        SetText(TextDefault);
    }
    const Engine::Color color = TextComponent().Color;
    AdoptColor(color.A > 0 ? color : color.WithAlpha(1));
    mHasTakenColor = true;
    AnySprite::OnComponentIsLoading();
}

void LettraSprite::OnAnySpriteIsChangedTransparency() {
    AnySprite::OnAnySpriteIsChangedTransparency();
    if (mHasTakenColor) TextComponent().Color = PaintedColor();
}

}  // namespace Corvand::Visuals
