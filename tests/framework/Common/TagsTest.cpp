/*
 * Feeds short sources with bracketed tags to FormatWithTags and compares the complete output. Most
 * cases go through one helper that lends a table of texts by tag, while tests of a number table or
 * a key prefix call the function directly. Culture, language and collected messages come from the
 * fixture, so a test sets those up before it formats.
 */
#include "framework/Common/Toolkit/Tags.h"
#include "tests/framework/Common/GlobalsFixture.h"

namespace {

using namespace Corvand::Common::Toolkit;
using testing::ElementsAre;

class Tags : public Testing::GlobalsFixture {
protected:
    static void Expect(std::initializer_list<std::pair<const char*, const char*>> cases, const TextsByTag& texts = {}) {
        for (const auto& [source, expected] : cases) EXPECT_EQ(FormatWithTags(source, &texts), expected) << source;
    }
};

TEST_F(Tags, Markup) {
    // A closing tag with nothing open yields nothing, and an open tag is not closed at the end.
    // The unreadable [+x] does not count as open, so the next [/] closes the <b>.
    Expect({{"[b][u]x[/]y[/][/]z", "<b><u>x</u>y</b>z"},
            {"[b]open[n][s]", "<b>open\n "},
            {"[+2]big[/][-03]", "<size=+2>big</size><size=-3>"},
            {"[b][+x]a[/]", "<b>a</b>"},
            {"[*ff0000]red[/]", "<color=#ff0000>red</color>"},
            {"[*gold]a[/][+big]b[/]", "<color=yellow>a</color><size=90>b</size>"}},
           {{"*gold", "<color=yellow>"}, {"+big", "<size=90>"}});
}

TEST_F(Tags, BrokenAndUnknownTagsAreDropped) {
    // A tag runs from the first [ to the next ], so "[[b]" is one unknown tag. An unclosed or
    // empty tag ends its own text only: "2[oops" is cut to 2, and the outer text goes on to 3.
    Expect({{"", ""}, {"a[b", "a"}, {"a[]b", "a"}, {"a[zz]b]", "ab]"}, {"a[[b]c", "ac"}, {"1[broken]3", "123"}},
           {{"broken", "2[oops"}});
}

TEST_F(Tags, Switches) {
    // With [1space] or [trim] the output ends at its last visible character, so later tags go too.
    // [up] also reaches back over what stands before it.
    Expect({{"[cap][1space]  hello   world.  this is it", "Hello world. This is it"},
            {"[cap]e.g. fine", "E.g. fine"},
            {"[cap]3 apples", "3 apples"},
            {"[cap]ok! yes? [b]éh[/]... so", "Ok! Yes? <b>Éh</b>... So"},
            {"[1space]a [b] b \n\n c", "a <b>b \n\nc"},
            {"[1space][b]bold[/]", "<b>bold"},
            {"[trim] text  [b] ", " text"},
            {"[trim] [b] ", ""},
            {"a<b>[up]", "A<B>"}});
}

TEST_F(Tags, SwitchesTakeAnAngleBracketThatBeginsNoTagForText) {
    // <size=big> counts as text and keeps a space on both sides, whereas <size=+2> is a tag and is
    // cut from the end.
    Expect({{"[trim]Next >  ", "Next >"},
            {"[cap][1space]Next >", "Next >"},
            {"[cap][1space]score < 10.  well   done", "Score < 10. well done"},
            {"[cap][1space]a > bc.  d [b]e[/]  [b] ", "A > bc. D <b>e"},
            {"[1space]x  <size=big>  y  <size=+2>  ", "x <size=big> y"}});
}

TEST_F(Tags, CasingAndFloatsFollowTheCultureButReadingDoesNot) {
    Device().SetCulture(Engine::Culture("tr-TR"));
    Expect({{"[cap]iyi", "İyi"}, {"[up]iyi", "İYİ"}, {"[%%2.5]", "2,5"}, {"[^n~2.5k][%#n]", "2500"}});
}

TEST_F(Tags, NumbersComeFromTheTagThenTheNumbersThenTheTexts) {
    // The text "8" serves until [^n~3] stores a number, which then takes precedence.
    Expect({{"[%#2.9] [%#-2.9]", "2 -2"},
            {"[%#x][%#]", ""},
            {"[%#n] [^n~3][%#n]", "8 3"},
            {"[^~3][^m][%#m]", ""},
            {"[%#1e30]", "2147483647"}},
           {{"n", "8"}});

    NumbersById numbers{{"old", 1}};
    EXPECT_EQ(FormatWithTags("[%#old][^new~]", nullptr, &numbers), "1");
    EXPECT_EQ(numbers.at("new"), -1);
}

TEST_F(Tags, LanguageTextsAreChosenByNumberAndFormattedInTurn) {
    // Every text is its key behind this prefix, which lets the texts carry tags.
    AddGlobals().LanguageKeyPrefix = "[%#][%#<thousand>][%#<million>][%#<index>]:";
    // 2040 and 1950 both round to 2 thousands, but 1500 is too far from a whole thousand and stays
    // in digits. An index text such as that of [%.2] is inserted with its tags unread.
    Expect({{"[!Coins~5]", "5:Coins.x"},
            {"[! Coins ~1]", "1:Coins.1"},
            {"[! Coins ]", ":Coins"},
            {"[%2040]", "2:Tag.Number.Thousand.x"},
            {"[%1950]", "2:Tag.Number.Thousand.x"},
            {"[%1000]", "1:Tag.Number.Thousand.1"},
            {"[%3000000]", "3:Tag.Number.Million.x"},
            {"[%1500] [%0.5] [%-2]", "1500 0 -2"},
            {"[%1] [%2.5]", ":Tag.Number.One :Tag.Number.Two"},
            {"[%.-3]", "-3:Tag.Number.Index"},
            {"[%.2]", "[%#][%#<thousand>][%#<million>][%#<index>]:Tag.Number.Index.2"}});
    EXPECT_EQ(FormatWithTags("[!Play]", nullptr, nullptr, "Menu."), ":Menu.Play");
}

TEST_F(Tags, WithoutALanguageNumbersFallBackOnDigitsOrKeys) {
    Expect({{"a[!Coins~2.5]b", "ab"}, {"[%2000]", "2000"}, {"[%2]", "Tag.Number.Two"}});
    // The thousands are looked up with the number already divided, 2000 / 1000 = 2. The plain 2
    // falls back on its key without a warning.
    EXPECT_THAT(Warnings, ElementsAre("Unknown language key requested:Coins, with number:2.5",
                                      "Unknown language key requested:Tag.Number.Thousand, with number:2"));
}

TEST_F(Tags, EndlessNestingStopsWithAnError) {
    // The text x inserts itself until the limit stops it. The rest of the source is then dropped,
    // but [up] still applies.
    Expect({{"[up]a[x]b", "A"}}, {{"x", "[x]"}});
    EXPECT_THAT(TakeErrors(), ElementsAre("FormatWithTags: Loop safe EXIT!"));
}

}  // namespace
