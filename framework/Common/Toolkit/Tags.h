#pragma once

#include <map>
#include <string>
#include <string_view>

// The tag formatter turns a text with bracketed tags into the rich text that a text sprite shows:
//
//     "[cap][^n~3]you have [b][%#n][/] [!Coins~3]"
namespace Corvand::Common::Toolkit {

// Switches. Each acts on the whole output, wherever it stands.
inline constexpr std::string_view Tag_CapitalFirst = "cap";
inline constexpr std::string_view Tag_UppercaseAll = "up";
inline constexpr std::string_view Tag_RemoveDoubleSpaces = "1space";  ///< Also trims the end.
inline constexpr std::string_view Tag_Trim = "trim";                  ///< The end only.

// Markup.
inline constexpr std::string_view Tag_CloseLast = "/";
inline constexpr std::string_view Tag_NewLine = "n";
inline constexpr std::string_view Tag_Space = "s";
inline constexpr std::string_view Tag_FormatBold = "b";
inline constexpr std::string_view Tag_FormatUnderlined = "u";
inline constexpr std::string_view TagPrefix_SizePlus = "+";   ///< [+2]
inline constexpr std::string_view TagPrefix_SizeMinus = "-";  ///< [-2]
inline constexpr std::string_view TagPrefix_Color = "*";      ///< [*ff0000]

// Texts and numbers. A number tag holds a number or the id of one.
inline constexpr std::string_view TagPrefix_Language = "!";       ///< [!Key], or [!Key~5] for singular and plural.
inline constexpr std::string_view TagPrefix_ReplaceNumber = "^";  ///< [^id~5] stores a number.
inline constexpr std::string_view TagPrefix_Number = "%";         ///< In words where the language has them.
inline constexpr std::string_view TagPrefix_DigitsNumber = "%#";
inline constexpr std::string_view TagPrefix_FloatNumber = "%%";
inline constexpr std::string_view TagPrefix_IndexNumber = "%.";  ///< An ordinal.

// Language keys that spell numbers, and the ids under which their texts find the count.
inline constexpr std::string_view TagNumberText_One = "Tag.Number.One";
inline constexpr std::string_view TagNumberText_Two = "Tag.Number.Two";
inline constexpr std::string_view TagNumberText_Thousand = "Tag.Number.Thousand";
inline constexpr std::string_view TagNumberId_Thousand = "<thousand>";
inline constexpr std::string_view TagNumberText_Million = "Tag.Number.Million";
inline constexpr std::string_view TagNumberId_Million = "<million>";
inline constexpr std::string_view TagNumberText_IndexedPrefix = "Tag.Number.Index";
inline constexpr std::string_view TagNumberId_Index = "<index>";
/// The number of the last language tag, which is what an empty number tag shows.
inline constexpr std::string_view DefaultNumberId = "<default>";

using TextsByTag = std::map<std::string, std::string, std::less<>>;
using NumbersById = std::map<std::string, float, std::less<>>;

/// Texts that a tag brings in are formatted in turn, and unknown tags are dropped. Tags write into `numbersById`.
/// `langPrefix` goes before the key of every language tag.
std::string FormatWithTags(std::string_view sourceText, const TextsByTag* textsByTag = nullptr,
                           NumbersById* numbersById = nullptr, std::string_view langPrefix = {});

bool IsFormattingWithTags(std::string_view sourceText);

}  // namespace Corvand::Common::Toolkit
