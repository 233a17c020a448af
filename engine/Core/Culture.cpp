/*
 * Formats numbers and changes letter case by the rules of one locale, using ICU for the locale's
 * data. Numbers are first written by fmt with a full stop, and Localize then puts the culture's
 * own separator in its place. Texts pass through ICU's UTF-16 strings and come back as UTF-8.
 */
#include "engine/Core/Culture.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Engine {
namespace {

icu::UnicodeString ToUnicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

// Stays a template so that a float is shortened as a float: 0.1f gives "0.1", where widening it to
// double first would show the digits of its rounding error.
template <class Number>
std::string ShortestText(Number value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals zero too, so it loses its sign here.
    if (value == 0) return "0";
    std::string text = fmt::format("{}", value);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

}  // namespace

// Canonical form lets "en-US" and "en_US" name the same locale.
Culture::Culture(std::string_view name) : mName(icu::Locale::createCanonical(std::string(name).c_str()).getName()) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(mName.c_str()), status);
    // On failure the separator keeps its default, a full stop.
    if (U_FAILURE(status)) return;
    mDecimalSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

Culture Culture::OfSystem() {
    return Culture(icu::Locale::getDefault().getName());
}

std::string Culture::ToUpper(std::string_view text) const {
    return ToUtf8(ToUnicode(text).toUpper(icu::Locale(mName.c_str())));
}

std::string Culture::ToLower(std::string_view text) const {
    return ToUtf8(ToUnicode(text).toLower(icu::Locale(mName.c_str())));
}

std::string Culture::Format(float value) const {
    return Localize(ShortestText(value));
}

std::string Culture::Format(double value) const {
    return Localize(ShortestText(value));
}

std::string Culture::FormatFixed(double value, int decimals) const {
    if (!std::isfinite(value)) return ShortestText(value);
    decimals = std::clamp(decimals, 0, 15);

    // fmt would round halves to the even neighbour. Beyond 2^52 a double has no fraction left to round.
    const double scale = std::pow(10.0, decimals);
    // With two decimals, 0.125 scales to 12.5, rounds to 13 and comes back as 0.13.
    if (std::abs(value * scale) < 0x1p52) value = std::round(value * scale) / scale;
    // Rounding -0.04 to one decimal leaves negative zero, which would print as "-0.0"; the test
    // swaps in plain zero.
    return Localize(fmt::format("{:.{}f}", value == 0 ? 0.0 : value, decimals));
}

std::string Culture::Localize(std::string number) const {
    if (const auto point = number.find('.'); point != std::string::npos) number.replace(point, 1, mDecimalSeparator);
    return number;
}

}  // namespace Engine
