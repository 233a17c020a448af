/*
 * Checks the text helpers for splitting, escaping and single letters, mostly with characters
 * outside ASCII, where working on bytes would give wrong results.
 */
#include <gmock/gmock.h>

#include "engine/Device/WindowlessDevice.h"
#include "framework/Common/Toolkit/Text.h"

namespace {

using namespace Corvand::Common::Toolkit;
using testing::ElementsAre;

TEST(ToolkitText, SplitsIntoTrimmedTokens) {
    Engine::WindowlessDevice device;
    EXPECT_THAT(SplitBySeperator(" A,\r\n\u00a0b ,", ",\n", false, false), ElementsAre("A", "b"));
    // The first flag lowers the case, the second keeps empty tokens, and the given list comes
    // first in the result.
    EXPECT_THAT(SplitBySeperator("A,, É,", ",", true, true, {"x"}), ElementsAre("x", "a", "", "é", ""));
    EXPECT_THAT(SplitBySeperator("", ",", false, true, {"x"}), ElementsAre("x"));
    EXPECT_THAT(SplitBySeperator("a", "", false, true), ElementsAre());
}

TEST(ToolkitText, SplitAndKeepYieldsTheSeparatorsAndStartsAfresh) {
    // The string is a temporary, so the sequence has to own its text for the views to stay valid
    // during both walks.
    const KeptSplit sequence = SplitAndKeep(std::string("a,,bc;"), ",;");
    for (int walk = 0; walk < 2; ++walk) {
        std::vector<std::string_view> pieces;
        for (const std::string_view piece : sequence) pieces.push_back(piece);
        EXPECT_THAT(pieces, ElementsAre("a", ",", ",", "bc", ";"));
    }
}

TEST(ToolkitText, EscapingRoundTripsAnyText) {
    const std::string text = "The quick brown fox jumps, lazily! 0189 ÿĀ Жук 😀";
    for (const bool isEncrypting : {false, true}) {
        const std::string escaped = GetStringByLettersAndNumbers(text, false, isEncrypting);
        EXPECT_THAT(escaped, testing::MatchesRegex("[A-Za-z0-9]+"));
        EXPECT_EQ(escaped.starts_with("The"), !isEncrypting);
        EXPECT_EQ(DecodeStringByLettersAndNumbers(escaped, false, isEncrypting), text);
    }
    EXPECT_EQ(DecodeStringByLettersAndNumbers(GetStringByLettersAndNumbers("a_é-٣!", true, true), true, true),
              "a é ٣ ");
}

TEST(ToolkitText, DecodingDropsWhatIsMalformed) {
    // An escape is q, a decimal code point and x. One without digits, without its x or with too
    // large a number is dropped, while 4000000000, which still fits 32 bits, becomes the
    // replacement character.
    EXPECT_EQ(DecodeStringByLettersAndNumbers("a-é!bqxcq99999999999xdq65", false, false), "abcd");
    EXPECT_EQ(DecodeStringByLettersAndNumbers("q4000000000x", false, false), "\ufffd");
}

TEST(ToolkitText, WorksOnWholeCodePoints) {
    EXPECT_EQ(ReverseString("aé😀"), "😀éa");
    EXPECT_EQ(GetLetterWithoutDiacritics(U'é'), U'e');
    EXPECT_EQ(GetLetterWithoutDiacritics(U'Ǖ'), U'U');
    EXPECT_EQ(GetLetterWithoutDiacritics(U'ø'), U'ø');
}

}  // namespace
