#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Geometry.h"

namespace Engine {

class Font;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr auto NamesOf(TextAlignment) {
    return std::array{"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
}

/// Everything but the text itself that decides where its letters go.
struct TextFormat {
    const Font* RegularFont = nullptr;  ///< Without one nothing is laid out.
    const Font* BoldFont = nullptr;     ///< Without one, bold text is set in the regular font.
    Rect Area;
    TextAlignment Alignment = TextAlignment::Center;
    bool IsWrapping = true;  ///< Ignored for an area without width.
    float MinSize = 1;       ///< The text takes the largest size from MinSize to MaxSize at which it fits the area.
    float MaxSize = 1;
    float LineSpacing = 1;    ///< Times the font's own.
    float LetterSpacing = 0;  ///< Ems added between letters.

    bool operator==(const TextFormat&) const = default;
};

/// Where the letters of a text go, in the units of the format's area.
struct TextLayout {
    struct Line {
        int FirstCharacter = 0;
        int CharacterCount = 0;  ///< Without the blanks and the line break at its end.
        Rect Box;                ///< From its first character to its last, and from descent to ascent.
    };

    struct Glyph {
        const Font* Source = nullptr;
        std::uint32_t Index = 0;
        Vec2 Pen;
        float Size = 0;
        std::optional<Color32> Color;
    };

    struct Underline {
        Rect Box;
        std::optional<Color32> Color;
    };

    float Size = 0;                ///< The font size that was chosen.
    Rect Box;                      ///< Around all lines that have characters; all zero when none has.
    std::vector<Rect> Characters;  ///< One box for each character, blanks and line breaks too; tags have none.
    std::vector<Line> Lines;
    std::vector<Glyph> Glyphs;
    std::vector<Underline> Underlines;
};

/// Lines break at line feeds, and when wrapping also after blanks and hyphens, or inside a word wider than the area.
/// Blanks at the start of a line are no break: a word that does not fit behind them is broken inside. Text that does
/// not fit overflows.
TextLayout LayOutText(std::string_view markup, const TextFormat& format);

}  // namespace Engine
