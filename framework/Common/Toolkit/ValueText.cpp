/*
 * Turns small values into text and back without throwing. The Read overloads serve the header's
 * TryParseString; those for vectors, rectangles and colours go through ReadNumbers, whose
 * ParseToArray call leads back to the float Read. The Write overloads for these types meet in
 * JoinNumbers. The functions for '~' cut at the first one and parse a number after it only where
 * one is wanted.
 */
#include "framework/Common/Toolkit/ValueText.h"

#include <cstdint>
#include <initializer_list>
#include <tuple>

#include "engine/Core/Culture.h"

namespace Corvand::Common::Toolkit {

namespace {

// Bytes outside 'A' to 'Z' pass through, so the parts of a multi-byte UTF-8 character stay intact.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The culture has no say here: in Turkish the lower case of 'I' is not 'i'.
std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = LowerAscii(c);
    return lower;
}

/// Up to four comma-separated numbers; those that are missing keep the value they have in `numbers`.
bool ReadNumbers(std::string_view text, Engine::Vec4& numbers) {
    // Empty pieces are dropped, so "1,,2" fills the first two places. A fifth number is ignored
    // but must still read, or the whole text fails.
    const auto items = ParseToArray<float>(text, false, true);
    if (!items) return false;
    for (int i = 0; i < 4 && i < std::ssize(*items); ++i) numbers[i] = (*items)[i];
    return true;
}

std::string JoinNumbers(std::initializer_list<float> numbers, char separator) {
    std::string text;
    for (const float number : numbers) text += Detail::WriteReal(number) + separator;
    // Takes off the separator after the last number. The list must not be empty: pop_back on an
    // empty string is undefined.
    text.pop_back();
    return text;
}

bool ReadHexadecimal(std::string_view digits, std::any& value) {
    // Unsigned, so that all eight digits fit: "ffffffff" becomes the int -1. A larger number or no
    // digits at all fails.
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, bits, 16);
    if (error != std::errc{} || stop != end) return false;
    value = static_cast<int>(bits);
    return true;
}

std::optional<double> SuffixFactor(char suffix) {
    switch (LowerAscii(suffix)) {
        case 'b': return 1e9;
        case 'm': return 1e6;
        case 'k': return 1e3;
        case 'x': return 1e-3;
        case 'u': return 1e-6;
        // None, rather than a factor of 1, tells the caller to leave the last character in the
        // number.
        default: return std::nullopt;
    }
}

}  // namespace

namespace Detail {

std::vector<std::string_view> SplitPieces(std::string_view line, std::string_view splitChars) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = line.find_first_not_of(splitChars); start != std::string_view::npos;) {
        // For the last piece `end` may be npos: substr then clamps the length, and the next search
        // finds nothing, which ends the loop.
        const std::size_t end = line.find_first_of(splitChars, start);
        pieces.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(splitChars, end);
    }
    return pieces;
}

std::string_view NumberDigits(std::string_view text) {
    text = Trim(text);
    // from_chars takes no '+', and it takes words such as "inf" and "nan", which here are names and not numbers.
    const std::size_t signLength = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // The first digit or point must follow the sign directly: "-5" passes, while "+-5" and "-inf"
    // give an empty view, which from_chars refuses.
    if (text.find_first_of("0123456789.") != signLength) return text.substr(0, 0);
    return text.substr(text.starts_with('+') ? 1 : 0);
}

bool Read(std::string_view text, bool& value) {
    const std::string word = LowerAscii(Trim(text));
    value = word == "true";
    // An unknown word also sets `value` to false, so only the result tells it from "false".
    return value || word == "false";
}

bool Read(std::string_view text, char& value) {
    if (text.size() != 1) return false;
    value = text[0];
    return true;
}

bool Read(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool Read(std::string_view text, Engine::Vec2& value) {
    Engine::Vec4 numbers;
    if (!ReadNumbers(text, numbers)) return false;
    value = Engine::Vec2(numbers);
    return true;
}

bool Read(std::string_view text, Engine::Vec3& value) {
    Engine::Vec4 numbers;
    if (!ReadNumbers(text, numbers)) return false;
    value = Engine::Vec3(numbers);
    return true;
}

bool Read(std::string_view text, Engine::Rect& value) {
    Engine::Vec4 numbers;
    if (!ReadNumbers(text, numbers)) return false;
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
    return true;
}

bool Read(std::string_view text, Engine::Color& value) {
    // The fourth number starts at 1, so "1,0,0" has alpha 1.
    Engine::Vec4 numbers{0, 0, 0, 1};
    if (!ReadNumbers(text, numbers)) return false;
    value = Engine::Color::FromVec4(numbers);
    return true;
}

std::string Write(const Engine::Vec2& value, char separator) {
    return JoinNumbers({value.x, value.y}, separator);
}

std::string Write(const Engine::Vec3& value, char separator) {
    return JoinNumbers({value.x, value.y, value.z}, separator);
}

std::string Write(const Engine::Rect& value, char separator) {
    return JoinNumbers({value.X, value.Y, value.Width, value.Height}, separator);
}

std::string Write(const Engine::Color& value, char separator) {
    return JoinNumbers({value.R, value.G, value.B, value.A}, separator);
}

// JoinNumbers and the header's ToString both come here, so a float has the same form alone and
// inside a vector.
std::string WriteReal(float value) {
    return Engine::Culture().Format(value);
}

std::string WriteReal(double value) {
    return Engine::Culture().Format(value);
}

}  // namespace Detail

bool TryParseString(const ValueType& type, std::string_view text, std::any& value) {
    if (!type.Read) return false;
    // Strings and enumerations go on unchanged, since lower case or a cut 'f' would alter a string
    // or a name.
    if (!type.IsPrimitive) return type.Read(text, value);

    std::string word = LowerAscii(Trim(text));
    // Tested before the suffix is cut, or "#ff" would lose its last digit. The cut does not touch
    // "true" and "false", which end in 'e'.
    if (word.starts_with('#')) return ReadHexadecimal(std::string_view(word).substr(1), value);
    if (word.ends_with('f') || word.ends_with('d')) word.pop_back();
    return type.Read(word, value);
}

bool TryParse(std::string_view text, Engine::Rect& rectangle) {
    const auto numbers = ParseToArray<float>(text, false, true);
    if (!numbers) return false;
    const std::vector<float>& n = *numbers;
    if (n.size() >= 4) {
        rectangle = {n[0], n[1], n[2], n[3]};
    } else {
        // ParseToArray gives at least one number, so n[0] exists. "6" becomes {-3, -3, 6, 6} and
        // "10,4" becomes {-5, -2, 10, 4}.
        const float height = n.size() == 1 ? n[0] : n[1];
        rectangle = {-n[0] / 2, -height / 2, n[0], height};
    }
    return true;
}

float ParseFloatWithMultiplicator(std::string_view text, float defaultValue) {
    if (text.empty()) return defaultValue;
    // Only the very last character counts, so a space after the suffix hides it and the default is
    // returned; SplitTextAndTildedNumber trims first.
    const std::optional<double> factor = SuffixFactor(text.back());
    if (factor) text.remove_suffix(1);

    // In double precision, so that the product is rounded once and "0.7k" is exactly 700.
    double number = 0;
    if (!TryParseString(text, number)) return defaultValue;
    number *= factor.value_or(1);
    // Converting a double beyond float's range is undefined, so "1e30b", which is 1e39, gives the
    // default.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : defaultValue;
}

bool SplitTextAndTildedNumber(std::string_view source, std::string& text, float& number, float defaultValue) {
    const std::size_t tilde = source.find(TextAndTildedNumberSplitChar);
    const bool isSplit = tilde != std::string_view::npos;
    // Read before `text` is assigned, because `source` may view `text`. A bad number gives the
    // default, yet the result is still true.
    number = isSplit ? ParseFloatWithMultiplicator(Trim(source.substr(tilde + 1)), defaultValue) : defaultValue;
    text = isSplit ? Trim(source.substr(0, tilde)) : source;
    return isSplit;
}

std::string SplitTextFromTilded(std::string_view source) {
    return std::string(Trim(source.substr(0, source.find(TextAndTildedNumberSplitChar))));
}

bool SplitTildedTexts(std::string_view source, std::string& first, std::string& second) {
    const std::size_t tilde = source.find(TextAndTildedNumberSplitChar);
    const bool isSplit = tilde != std::string_view::npos;
    std::string_view before = source;
    std::string_view after;
    // "~a~b" gives "a~b" and an empty `second`, while "a~b~c" gives "a" and "b~c".
    if (tilde == 0) {
        before = source.substr(1);
    } else if (isSplit) {
        before = Trim(source.substr(0, tilde));
        after = Trim(source.substr(tilde + 1));
    }
    // Both are copied before either is assigned: `source` may view one of them.
    std::tie(first, second) = std::pair(std::string(before), std::string(after));
    return isSplit;
}

std::string PackNumber(int n) {
    // 61 digits: 'Z' is left out because it marks a negative number. Thus 61 packs to "01" and -5
    // to "Z5".
    constexpr std::string_view Digits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXY";
    std::string text = n < 0 ? "Z" : "";
    // Widened first, since the absolute value of the lowest int does not fit an int.
    auto rest = static_cast<std::uint64_t>(std::abs(std::int64_t{n}));
    do {
        text += Digits[rest % Digits.size()];
        rest /= Digits.size();
    } while (rest > 0);
    return text;
}

}  // namespace Corvand::Common::Toolkit
