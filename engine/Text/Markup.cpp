/*
 * Turns tagged text into a flat list of characters, each with the style in force where it stands.
 * ParseMarkup walks the bytes once: at each position LeadingTag cuts out a possible tag and
 * OpenTags either applies it or refuses it, in which case one character is read as text.
 * LeadingTagLength asks the same two helpers, so both functions agree on what a tag is.
 */
#include "engine/Text/Markup.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/Core/Utf8.h"

namespace Engine {
namespace {

// Counts both brackets: the '>' has to be among the first 32 bytes. This also bounds the search
// made at every '<'.
constexpr std::size_t MaxTagLength = 32;
constexpr float MaxSizeValue = 10000;

// A size still to be worked out, as text size * Factor + Offset. "24" gives {0, 24}, "-4" gives
// {1, -4} and "150%" gives {1.5, 0}.
struct Size {
    float Factor = 1;
    float Offset = 0;
};

std::optional<Size> ParseSize(std::string_view text) {
    const bool isRelative = text.starts_with('+') || text.starts_with('-');
    const bool isPercentage = !isRelative && text.ends_with('%');
    // std::from_chars takes a minus sign but no plus sign, so just the plus is removed.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (isPercentage) text.remove_suffix(1);

    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan". The negated comparison turns both away, since any
    // comparison with NaN is false.
    if (error != std::errc{} || end != text.data() + text.size() || !(std::abs(value) <= MaxSizeValue)) return {};
    if (isPercentage) return Size{value / 100, 0};
    return Size{isRelative ? 1.0f : 0.0f, value};
}

std::optional<Color32> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return {};
    std::string digits;
    // Up to four digits are the short form, and each is doubled: "#f80" becomes "ff8800" and then,
    // with opaque alpha, "ff8800ff".
    const std::size_t repeats = text.size() <= 5 ? 2 : 1;
    for (const char digit : text.substr(1)) digits.append(repeats, digit);
    if (digits.size() == 6) digits += "ff";

    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Eight hex digits fill the 32 bits exactly and cannot overflow. Parsing stops at the first
    // character that is no hex digit, so falling short of the end means a bad colour.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end) return {};
    const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return Color32{byte(24), byte(16), byte(8), byte(0)};
}

/// The tags that are open. Each kind nests by itself, so they may be closed in any order.
class OpenTags {
public:
    /// `tag` is what stands between the brackets, in lower case. False when it is no tag, whatever is open.
    bool Apply(std::string_view tag) {
        // An opening tag with an unreadable value gives false and so stays visible as text,
        // whereas a known closing tag gives true even with nothing to close.
        if (tag == "b") return Open(mBold, std::optional(true));
        if (tag == "u") return Open(mUnderlined, std::optional(true));
        if (tag.starts_with("size=")) return Open(mSizes, ParseSize(ValueOf(tag)));
        if (tag.starts_with("color=")) return Open(mColors, ParseColor(ValueOf(tag)));
        if (tag == "/b") return Close(mBold);
        if (tag == "/u") return Close(mUnderlined);
        if (tag == "/size") return Close(mSizes);
        if (tag == "/color") return Close(mColors);
        return false;
    }

    // The innermost open tag of a kind wins; sizes do not multiply.
    CharacterStyle Style() const {
        const Size size = mSizes.empty() ? Size{} : mSizes.back();
        return {!mBold.empty(), !mUnderlined.empty(), size.Factor, size.Offset,
                mColors.empty() ? std::nullopt : std::optional(mColors.back())};
    }

private:
    static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    // Just the depth matters here: after "<b><b></b>" one entry is left and the text is still
    // bold.
    std::vector<bool> mBold;
    std::vector<bool> mUnderlined;
    std::vector<Size> mSizes;
    std::vector<Color32> mColors;
};

/// What stands in the angle brackets that `text` begins with, in lower case; empty without any.
std::string LeadingTag(std::string_view text) {
    if (!text.starts_with('<')) return {};
    const std::size_t end = text.substr(0, MaxTagLength).find('>');
    if (end == std::string_view::npos) return {};
    std::string tag(text.substr(1, end - 1));
    // Changes ASCII letters alone, so the bytes of longer UTF-8 sequences pass through untouched.
    std::ranges::transform(tag, tag.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return tag;
}

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text) {
    std::vector<StyledCharacter> characters;
    OpenTags tags;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::string tag = LeadingTag(text.substr(offset));
        if (tag == "br") {
            characters.push_back({U'\n', tags.Style()});
        } else if (!tags.Apply(tag)) {
            // DecodeNext has to move `offset` on, as `continue` skips the step below. One
            // character is taken and the rest is looked at afresh: in "<<b>" the first '<' is text
            // and "<b>" still opens bold.
            characters.push_back({Utf8::DecodeNext(text, offset), tags.Style()});
            continue;
        }
        offset += tag.size() + 2;
    }
    return characters;
}

std::size_t LeadingTagLength(std::string_view text) {
    const std::string tag = LeadingTag(text);
    // A fresh OpenTags will do, because the result of Apply does not depend on what is open.
    return tag == "br" || OpenTags().Apply(tag) ? tag.size() + 2 : 0;
}

}  // namespace Engine
