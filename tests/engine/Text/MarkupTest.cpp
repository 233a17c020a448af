/*
 * Parses marked-up text and compares the styled characters, condensed into one string by Describe,
 * with what is expected. Well-formed tags change the style and vanish, while malformed ones stay
 * as text.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Core/Utf8.h"
#include "engine/Text/Markup.h"

namespace Engine {
namespace {

/// The visible text, with each change of style written in braces.
std::string Describe(std::string_view markup) {
    std::string result;
    CharacterStyle last;
    for (const auto& [code, style] : ParseMarkup(markup)) {
        // Compared at characters, not at tags, so <b><u> before a letter gives one {bu}, and a
        // return to the plain style gives {}.
        if (style != last) {
            result += fmt::format("{{{}{}", style.IsBold ? "b" : "", style.IsUnderlined ? "u" : "");
            // Measured from a base of 10, which is left out: +2 gives 12 and 150% gives 15.
            if (const float size = 10 * style.SizeFactor + style.SizeOffset; size != 10) result += fmt::to_string(size);
            if (const auto c = style.Color) result += fmt::format("#{:02x}{:02x}{:02x}{:02x}", c->R, c->G, c->B, c->A);
            result += '}';
        }
        last = style;
        Utf8::Append(result, code);
    }
    return result;
}

TEST(Markup, ReadsTagsInEitherCaseClosedOrNot) {
    // Sizes nest, yet each counts from the base: -3 inside +2 gives 7, not 9. Two closings then
    // undo 150% and 24 and bring back 7.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>é</b>a<U>b", "{b}é{}a{u}b"},
        {"<b><u>a</B>b</u>c", "{bu}a{u}b{}c"},
        {"<b><b>a</b>b", "{b}ab"},
        {"a<br>b<BR>", "a\nb\n"},
        {"<size=+2>a<SIZE=-3>b<size=24>c<size=150%>d</size></size>e", "{12}a{7}b{24}c{15}d{7}e"},
        {"<color=#F00>a<COLOR=#00ff0080>b</color>c</color>d", "{#ff0000ff}a{#00ff0080}b{#ff0000ff}c{}d"},
        {"</b></size></color>a", "a"},
    };
    for (const auto& [markup, expected] : cases) EXPECT_EQ(Describe(markup), expected) << markup;
}

TEST(Markup, KeepsWhatIsNoTagAsText) {
    for (const char* text : {"1 < 2 > 0", "<>", "<b", "<i>a", "<size=>", "<size=big>", "<size=nan>", "<size=1e30>",
                             "<color=#12345>", "<color=#gggggg>", "<color=#>"}) {
        EXPECT_EQ(Describe(text), text);
    }
    // The first bracket starts no tag and stays; the second still does.
    EXPECT_EQ(Describe("<<b>a"), "<{b}a");
}

}  // namespace
}  // namespace Engine
