/*
 * Lays out text with real fonts and checks line breaks, alignment, character boxes, underlines and
 * the choice of size. Expected widths are measured with the same fonts through WidthOf, so the
 * tests hold no font measurements of their own. Tests adjust the shared Format first and lay out
 * afterwards, since both helpers read it at the time of the call.
 */
#include "engine/Text/Font.h"
#include "engine/Text/TextLayout.h"
#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public Testing::SceneTest {
protected:
    // The fixture owns the fonts because Format holds plain pointers to them; for the same reason
    // both are declared ahead of it.
    std::shared_ptr<Font> Regular = Scene().Assets().Get<Font>("Fonts/Quicksand-Medium.ttf");
    std::shared_ptr<Font> Bold = Scene().Assets().Get<Font>("Fonts/Quicksand-Bold.ttf");
    // Equal limits fix the size at 20, so text wraps and does not shrink until a test widens the
    // range.
    TextFormat Format{.RegularFont = Regular.get(), .BoldFont = Bold.get(), .MinSize = 20, .MaxSize = 20};

    float WidthOf(std::string_view text) {
        // Works on a copy, so measuring leaves the wrapping of Format as it was.
        TextFormat unwrapped = Format;
        unwrapped.IsWrapping = false;
        return LayOutText(text, unwrapped).Box.Width;
    }

    std::vector<std::string> LinesOf(const std::string& text) {
        std::vector<std::string> lines;
        for (const auto& line : LayOutText(text, Format).Lines) {
            // Character indices serve as byte offsets here, which holds for text without tags and
            // with one byte to a character.
            lines.push_back(text.substr(line.FirstCharacter, line.CharacterCount));
        }
        return lines;
    }
};

TEST_F(TextLayoutTest, BreaksAtBlanksHyphensAndLineFeedsAndOnlyThenInsideWords) {
    // A width that fits exactly still counts as fitting, and the blanks at a break belong to
    // neither line.
    Format.Area.Width = WidthOf("one two");
    EXPECT_THAT(LinesOf("one two   three"), ElementsAre("one two", "three"));
    EXPECT_THAT(LinesOf("well-placed"), ElementsAre("well-", "placed"));
    EXPECT_THAT(LinesOf("a\r\n\nb"), ElementsAre("a", "", "b"));
    Format.Area.Width = WidthOf("mmm");
    EXPECT_THAT(LinesOf("mmmmm"), ElementsAre("mmm", "mm"));
    // Too narrow for even one letter; each line still has to take one, or the layout could not
    // advance.
    Format.Area.Width = 0.01f;
    EXPECT_THAT(LinesOf("ab"), ElementsAre("a", "b"));
    Format.IsWrapping = false;
    EXPECT_THAT(LinesOf("a b"), ElementsAre("a b"));
}

TEST_F(TextLayoutTest, BlanksAloneMakeNoLine) {
    Format.Area = {0, 0, WidthOf("mmm"), 100};
    Format.Alignment = TextAlignment::TopLeft;
    // Breaking after the blanks would leave a line with nothing visible, so the word is split
    // beside them.
    EXPECT_THAT(LinesOf("  mmmmm"), ElementsAre("  mm", "mmm"));
    EXPECT_THAT(LinesOf("a\n  mmmmm"), ElementsAre("a", "  mm", "mmm"));
    // The first line, which reaches the top of the area, has ink.
    EXPECT_FLOAT_EQ(LayOutText("  mmmmm", Format).Box.YMax(), 100);
}

TEST_F(TextLayoutTest, AlignsWhatIsVisibleInTheArea) {
    Format.Area = {10, 20, 300, 200};
    const std::pair<TextAlignment, Vec2> cases[] = {{TextAlignment::TopLeft, {0, 1}},
                                                    {TextAlignment::Center, {0.5f, 0.5f}},
                                                    {TextAlignment::Right, {1, 0.5f}},
                                                    {TextAlignment::Bottom, {0.5f, 0}}};
    for (const auto& [alignment, share] : cases) {
        Format.Alignment = alignment;
        const TextLayout layout = LayOutText("A long line  <br>short ", Format);
        // Share is the aligned point as a fraction of the area: Center gives (10 + 150, 20 + 100)
        // = (160, 120), and TopLeft gives (10, 220), as y grows upwards.
        const Vec2 target = Format.Area.Min() + Format.Area.Size() * share;
        EXPECT_NEAR(layout.Box.Y + layout.Box.Height * share.y, target.y, 0.01f);
        // Character 15 is the h of "short", after 13 characters and the break. Its right edge less
        // the width of "sh" is where the word starts, so the blank after the word must not shift
        // it.
        EXPECT_NEAR(layout.Characters[15].XMax() - WidthOf("sh") + WidthOf("short") * share.x, target.x, 0.5f);
    }
}

TEST_F(TextLayoutTest, GivesEveryCharacterABoxAndTagsNone) {
    const TextLayout layout = LayOutText("fi<size=+20>é</size> <br>x", Format);
    // The six are f, i, é, the blank, the break and x. The blank and the break draw nothing, which
    // leaves four glyphs and shows that f and i are not merged into one.
    ASSERT_EQ(layout.Characters.size(), 6u);
    EXPECT_EQ(layout.Glyphs.size(), 4u);
    EXPECT_GT(layout.Characters[1].Width, 0);
    EXPECT_FLOAT_EQ(layout.Characters[1].X, layout.Characters[0].XMax());
    // 20 + 20 is twice the regular size, and the tallest character sets the height of its line.
    EXPECT_FLOAT_EQ(layout.Characters[2].Height, 2 * layout.Characters[0].Height);
    EXPECT_FLOAT_EQ(layout.Lines[0].Box.Height, layout.Characters[2].Height);
    EXPECT_NEAR(layout.Characters[5].YMax(), layout.Lines[0].Box.Y, 0.001f);
    EXPECT_EQ(LayOutText(" <b> ", Format).Box, Rect{});
}

TEST_F(TextLayoutTest, KernsEmboldensAndUnderlines) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.1f);

    const TextLayout layout = LayOutText("a<u>bc d</u><b>e", Format);
    EXPECT_EQ(layout.Glyphs.front().Source, Regular.get());
    EXPECT_EQ(layout.Glyphs.back().Source, Bold.get());
    // One line runs from b to d, across the blank between them.
    ASSERT_EQ(layout.Underlines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.Underlines[0].Box.X, layout.Characters[1].X);
    EXPECT_FLOAT_EQ(layout.Underlines[0].Box.XMax(), layout.Characters[4].XMax());
    EXPECT_LT(layout.Underlines[0].Box.YMax(), layout.Glyphs[1].Pen.y);
}

TEST_F(TextLayoutTest, ShrinksToFitRatherThanCutAWord) {
    Format.Area = {0, 0, WidthOf("Congratulations"), 500};
    Format.MinSize = 10;
    Format.MaxSize = 60;
    // The area was measured at size 20, so that is the largest size at which the word stays whole,
    // although 60 is allowed.
    EXPECT_NEAR(LayOutText("Congratulations", Format).Size, 20, 0.25f);
    EXPECT_EQ(LayOutText("Hi", Format).Size, 60);
    // Not even the smallest size fits this height, and MinSize is used all the same.
    Format.Area.Height = 1;
    EXPECT_EQ(LayOutText("Hi", Format).Size, 10);
}

TEST_F(TextLayoutTest, AFontKnowsItsCharactersAndRefusesOtherData) {
    EXPECT_TRUE(Regular->HasCharacter(U'é'));
    EXPECT_FALSE(Regular->HasCharacter(U'語'));
    EXPECT_THROW(Font("not a font"), Error);
}

}  // namespace
}  // namespace Engine
