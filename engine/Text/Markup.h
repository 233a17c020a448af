#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Core/Color.h"

namespace Engine {

/// What the tags around a character ask for.
struct CharacterStyle {
    bool IsBold = false;
    bool IsUnderlined = false;
    float SizeFactor = 1;  ///< The character's size is the text's size times this, plus SizeOffset.
    float SizeOffset = 0;
    std::optional<Color32> Color;  ///< None: the text's own colour.

    bool operator==(const CharacterStyle&) const = default;
};

struct StyledCharacter {
    char32_t Code = 0;
    CharacterStyle Style;
};

/// Reads UTF-8 text with the tags <b>, <u>, <br>, <size=24 | +4 | -4 | 150%> and <color=#rgb | #rgba | #rrggbb |
/// #rrggbbaa>, in either case. A tag that is never closed holds to the end, a closing tag with nothing to close is
/// dropped, and anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text);

/// The bytes of the tag that `text` begins with, both angle brackets included, or 0 when ParseMarkup would read its
/// first character as ordinary text.
std::size_t LeadingTagLength(std::string_view text);

}  // namespace Engine
