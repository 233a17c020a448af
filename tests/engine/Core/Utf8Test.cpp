/*
 * Checks conversion between UTF-8, UTF-16 and code points, for valid and for broken text.
 */
#include <gtest/gtest.h>

#include "engine/Core/Utf8.h"

namespace Engine::Utf8 {
namespace {

TEST(Utf8, ConvertsSequencesOfEveryLength) {
    // One, two, three and four bytes in turn; the last character also needs a surrogate pair in
    // UTF-16.
    const std::string text = "aé€𝄞";
    EXPECT_TRUE(ToCodePoints(text) == U"aé€𝄞");
    EXPECT_TRUE(ToUtf16(text) == u"aé€𝄞");
    EXPECT_EQ(FromCodePoints(U"aé€𝄞"), text);
}

TEST(Utf8, ReplacesWhatIsNotUnicodeAndReadsOn) {
    // FF can start no sequence. E2 82 is the euro sign without its last byte, and the two bytes
    // together give one replacement.
    EXPECT_TRUE(ToCodePoints("\xFFz\xE2\x82") == U"\uFFFDz\uFFFD");
    EXPECT_TRUE(ToCodePoints("\xC0\xAF") == U"\uFFFD\uFFFD") << "an overlong slash";
    // The first number past the last code point, 0x10FFFF.
    EXPECT_EQ(FromCodePoints(std::u32string{0x110000}), "\uFFFD");
}

}  // namespace
}  // namespace Engine::Utf8
