#pragma once

#include <any>
#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Geometry.h"
#include "engine/Core/Log.h"
#include "engine/Core/TypeName.h"
#include "framework/Common/Toolkit/Text.h"

// Small values kept as text. The form is the same on every device, whatever its culture. Reading never throws.
namespace Corvand::Common::Toolkit {

// The bracket form of a list is "[3][1][2][5]" and its comma form "3,1,2,5,"; the leading count is optional.
inline constexpr char SplitCharBegin = '[';
inline constexpr char SplitCharEnd = ']';
inline constexpr char SplitCharSeparator = '|';
inline constexpr std::string_view SplitChars = "[]|";
inline constexpr char CommaSplitChar = ',';
inline constexpr std::string_view CommaSplitChars = ",;";
/// Joins a text and a number: "coins~5".
inline constexpr char TextAndTildedNumberSplitChar = '~';

/// Entries in the order of their text.
template <class K, class V>
using Dictionary = std::vector<std::pair<K, V>>;

namespace Detail {

/// The pieces between separators, untrimmed, without the empty ones.
std::vector<std::string_view> SplitPieces(std::string_view line, std::string_view splitChars);
/// A number's text as from_chars takes it; empty when it cannot be a number.
std::string_view NumberDigits(std::string_view text);

// Each Read may leave rubbish in `value` when it fails.
bool Read(std::string_view text, bool& value);
bool Read(std::string_view text, char& value);
bool Read(std::string_view text, std::string& value);
bool Read(std::string_view text, Engine::Vec2& value);
bool Read(std::string_view text, Engine::Vec3& value);
bool Read(std::string_view text, Engine::Rect& value);
bool Read(std::string_view text, Engine::Color& value);

template <class T>
requires std::is_arithmetic_v<T>
bool Read(std::string_view text, T& value) {
    const std::string_view digits = NumberDigits(text);
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc{} && stop == end;
}

template <class T>
requires std::is_enum_v<T>
bool Read(std::string_view text, T& value) {
    if constexpr (Engine::NamedEnum<T>) {
        if (const std::optional<T> named = Engine::ParseEnum<T>(Trim(text))) {
            value = *named;
            return true;
        }
    }
    std::underlying_type_t<T> number{};
    if (!Read(text, number)) return false;
    value = static_cast<T>(number);
    return true;
}

std::string Write(const Engine::Vec2& value, char separator);
std::string Write(const Engine::Vec3& value, char separator);
std::string Write(const Engine::Rect& value, char separator);
std::string Write(const Engine::Color& value, char separator);
std::string WriteReal(float value);
std::string WriteReal(double value);

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

}  // namespace Detail

/// Reads a number, bool, char, enumeration (by name or number), string, vector, rectangle or colour. On failure, which
/// an empty text or any other type is too, `value` stays as it was.
template <class T>
bool TryParseString(std::string_view text, T& value) {
    if constexpr (requires { Detail::Read(text, value); }) {
        T parsed{};
        if (text.empty() || !Detail::Read(text, parsed)) return false;
        value = std::move(parsed);
        return true;
    } else {
        return false;
    }
}

/// A type chosen at run time.
struct ValueType {
    bool IsPrimitive = false;
    bool (*Read)(std::string_view text, std::any& value) = nullptr;  ///< Null for a type that cannot be read.

    template <class T>
    static constexpr ValueType Of() {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
            return {std::is_arithmetic_v<T>, [](std::string_view text, std::any& value) {
                        T parsed{};
                        if (!TryParseString(text, parsed)) return false;
                        value = std::move(parsed);
                        return true;
                    }};
        } else {
            return {};
        }
    }
};

/// Reads a primitive, enumeration or string. A primitive may end in 'f' or 'd', and "#ff" gives a hexadecimal int.
bool TryParseString(const ValueType& type, std::string_view text, std::any& value);

template <class T>
requires std::is_enum_v<T> T ParseEnum(std::string_view text, T defaultValue) {
    TryParseString(text, defaultValue);
    return defaultValue;
}

/// None when there is no piece or one does not read. A leading count is checked for its sign only.
template <class T>
std::optional<std::vector<T>> ParseToArray(std::string_view line, bool isLengthValue, bool isCommaSeperator) {
    const auto pieces = Detail::SplitPieces(line, isCommaSeperator ? CommaSplitChars : SplitChars);
    if (pieces.empty()) return std::nullopt;
    int length = 0;
    if (isLengthValue && (!TryParseString(pieces[0], length) || length < 0)) return std::nullopt;

    std::vector<T> items;
    for (std::size_t i = isLengthValue ? 1 : 0; i < pieces.size(); ++i) {
        T item{};
        if (!TryParseString(pieces[i], item)) return std::nullopt;
        items.push_back(std::move(item));
    }
    return items;
}

/// Reads "[key|value][key|value]". None when a piece does not read or a key has no value; a repeated key's last value
/// wins.
template <class K, class V>
std::optional<Dictionary<K, V>> ParseToDictionary(std::string_view line) {
    const auto pieces = Detail::SplitPieces(line, SplitChars);
    if (pieces.size() % 2 != 0) return std::nullopt;

    Dictionary<K, V> entries;
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        K key{};
        if (!TryParseString(pieces[i], key)) return std::nullopt;
        std::size_t place = 0;
        while (place < entries.size() && entries[place].first != key) ++place;
        if (place == entries.size()) entries.emplace_back(std::move(key), V{});
        if (!TryParseString(pieces[i + 1], entries[place].second)) return std::nullopt;
    }
    return entries;
}

/// One number is a square and two are a size, both around the origin; four are x, y, width and height.
bool TryParse(std::string_view text, Engine::Rect& rectangle);

/// A float that may end in b (1e9), m (1e6), k (1e3), x (1e-3) or u (1e-6), in either case.
float ParseFloatWithMultiplicator(std::string_view text, float defaultValue);

/// Splits "Coins~2.5k". Without a '~' it is false, `text` is the whole source and `number` the default.
bool SplitTextAndTildedNumber(std::string_view source, std::string& text, float& number, float defaultValue);
/// The trimmed text before the first '~'.
std::string SplitTextFromTilded(std::string_view source);
/// Splits "first~second"; what follows a leading '~' is `first`. Without a '~' it is false and `first` is the source.
bool SplitTildedTexts(std::string_view source, std::string& first, std::string& second);

/// The text that TryParseString reads back. The numbers of a vector, rectangle or colour are joined by ',' or '|'.
template <class T>
std::string ToString(const T& value, bool isCommaSeperator) {
    if constexpr (Detail::IsOptional<T>) {
        return value ? Toolkit::ToString(*value, isCommaSeperator) : std::string();
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (!value) return std::string();
        }
        return std::string(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return std::string(Engine::Log::BoolText(value));
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return Detail::WriteReal(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (Engine::NamedEnum<T>) {
            if (const std::string_view name = Engine::EnumName(value); !name.empty()) return std::string(name);
        }
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return Detail::Write(value, isCommaSeperator ? CommaSplitChar : SplitCharSeparator);
    }
}

/// The text that ParseToArray reads back. A null array has the count -1.
template <class T>
std::string ToString(const std::vector<T>* array, bool isLengthValue, bool isCommaSeperator) {
    std::string text;
    const auto append = [&](const std::string& piece) {
        text += isCommaSeperator ? piece + CommaSplitChar : SplitCharBegin + piece + SplitCharEnd;
    };
    if (isLengthValue) append(array ? std::to_string(array->size()) : "-1");
    if (!array) return text;
    for (const T& item : *array) append(Toolkit::ToString(item, true));
    return text;
}

/// For logs: "[3]1|2|5[type|int]".
template <class T>
std::string ToString(const std::vector<T>* list) {
    std::string text = SplitCharBegin + (list ? std::to_string(list->size()) : "null") + SplitCharEnd;
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        const T& item = (*list)[i];
        if (i > 0) text += SplitCharSeparator;
        if constexpr (Detail::IsOptional<T>) {
            if (!item) text += "[null]";
        }
        text += Toolkit::ToString(item, true);
    }
    return text + "[type|" + Engine::TypeName(typeid(T)) + SplitCharEnd;
}

/// The text that ParseToDictionary reads back.
template <class K, class V>
std::string ToString(const Dictionary<K, V>* dictionary) {
    std::string text;
    if (!dictionary) return text;
    for (const auto& [key, value] : *dictionary) {
        text += SplitCharBegin + Toolkit::ToString(key, true) + SplitCharSeparator + Toolkit::ToString(value, true) +
                SplitCharEnd;
    }
    return text;
}

/// Base 61 with the least significant digit first; a negative number begins with 'Z'.
std::string PackNumber(int n);

}  // namespace Corvand::Common::Toolkit
