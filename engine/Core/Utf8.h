#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Conversions of UTF-8 text. Whatever is not valid Unicode comes out as the replacement character.
namespace Engine::Utf8 {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// The code point that starts at byte `offset` (less than the size), which moves on past it.
char32_t DecodeNext(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t codePoint);

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::u16string ToUtf16(std::string_view text);

bool IsWhiteSpace(char32_t codePoint);
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
/// The canonical decomposition: an accented letter gives its base letter and then its marks.
std::u32string Decompose(char32_t codePoint);

}  // namespace Engine::Utf8
