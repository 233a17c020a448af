/*
 * Converts between UTF-8, code points and UTF-16 with ICU, and classifies and decomposes single
 * characters. DecodeNext and Append each handle one code point, and the string conversions loop
 * over them.
 */
#include "engine/Core/Utf8.h"

#include <cstdint>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace Engine::Utf8 {

char32_t DecodeNext(std::string_view text, std::size_t& offset) {
    // An offset past the end makes substr throw. At the end itself the offset stays put, so a loop
    // has to test it against the size.
    const std::string_view sequence = text.substr(offset, U8_MAX_LENGTH);
    if (sequence.empty()) return ReplacementCharacter;

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(sequence.data());
    std::size_t length = 0;
    UChar32 codePoint = 0;
    U8_NEXT_OR_FFFD(bytes, length, sequence.size(), codePoint);
    // Malformed input still uses up at least one byte, which is why the loops over DecodeNext end.
    offset += length;
    return static_cast<char32_t>(codePoint);
}

void Append(std::string& text, char32_t codePoint) {
    // Surrogates and values above 0x10FFFF have no valid UTF-8 form, and the unsafe macro below
    // does not check for them.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) codePoint = ReplacementCharacter;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints.push_back(DecodeNext(text, offset));
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) Append(text, codePoint);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = DecodeNext(text, offset);
        if (U_IS_BMP(codePoint)) {
            units.push_back(static_cast<char16_t>(codePoint));
        } else {
            // A code point above 0xFFFF takes two units: 0x1F600 gives 0xD83D and 0xDE00.
            units.append({U16_LEAD(codePoint), U16_TRAIL(codePoint)});
        }
    }
    return units;
}

bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

bool IsLetter(char32_t codePoint) {
    return u_isalpha(static_cast<UChar32>(codePoint));
}

bool IsDigit(char32_t codePoint) {
    return u_isdigit(static_cast<UChar32>(codePoint));
}

std::u32string Decompose(char32_t codePoint) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString parts;
    // The status is tested first, because the normalizer is usable only on success. A character
    // without a decomposition comes back alone.
    if (U_FAILURE(status) || !normalizer->getDecomposition(static_cast<UChar32>(codePoint), parts)) return {codePoint};
    std::string text;
    return ToCodePoints(parts.toUTF8String(text));
}

}  // namespace Engine::Utf8
