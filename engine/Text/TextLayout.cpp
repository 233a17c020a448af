/*
 * Sets marked-up text into an area: it picks a size, breaks rows, aligns them and places every
 * glyph, character box and underline. The Typesetter constructor parses and shapes once, in ems,
 * so trying another size only repeats the row breaking and measuring. LayOut then fixes the size,
 * places the rows and finally the glyphs. Letters are addressed by their index throughout: rows
 * are index ranges, and each glyph names the letter it belongs to.
 */
#include "engine/Text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/Text/Font.h"
#include "engine/Text/Markup.h"

namespace Engine {
namespace {

constexpr float BlanksPerTab = 4;
// Each step halves the range: between 10 and 42, eight steps leave 0.125.
constexpr int SizeSearchSteps = 8;
constexpr float FitTolerance = 1.0001f;  // A text measured to fit exactly must not wrap through rounding.

// Includes tabs, line breaks and other control codes, but not the no-break space, which therefore
// never offers a break.
bool IsBlank(char32_t code) {
    return code <= U' ';
}

/// A character with its shaping, which does not depend on the size.
struct Letter : StyledCharacter {
    const Font* Source = nullptr;
    float Advance = 0;  ///< Ems.

    // The clamp matters for relative sizes: "-4" in text of size 3 would otherwise be negative.
    float SizeAt(float textSize) const { return std::max(0.0f, textSize * Style.SizeFactor + Style.SizeOffset); }
};

// Rows cover all letters without gaps: Begin to End includes trailing blanks and the line break,
// while VisibleEnd lies just past the last visible letter.
struct Row {
    std::size_t Begin = 0;
    std::size_t VisibleEnd = 0;
    std::size_t End = 0;
    float Width = 0;
    float Ascent = 0;
    float Descent = 0;
    float Baseline = 0;  ///< Distance below the top of the text.
    bool IsWordCut = false;
};

class Typesetter {
public:
    Typesetter(std::string_view markup, const TextFormat& format) : mFormat(format) {
        for (const StyledCharacter& character : ParseMarkup(markup)) {
            const bool isBold = character.Style.IsBold && format.BoldFont;
            mLetters.push_back({character, isBold ? format.BoldFont : format.RegularFont});
        }
        for (std::size_t begin = 0; begin < mLetters.size();) begin = ShapeRun(begin);
    }

    TextLayout LayOut() const {
        TextLayout layout;
        layout.Size = ChooseSize();
        const std::vector<Row> rows = BreakIntoRows(layout.Size);
        const int alignment = static_cast<int>(mFormat.Alignment);
        // The alignment counts in rows of three, left to right and top to bottom. A value of 7
        // gives (1, 2) * 0.5 = (0.5, 1): centred, with all spare height above. Text too large for
        // the area has negative slack and, when centred, sticks out equally on both sides.
        const Vec2 slackShare = Vec2(alignment % 3, alignment / 3) * 0.5f;
        const Rect& area = mFormat.Area;
        const float top = area.YMax() - (area.Height - HeightOf(rows)) * slackShare.y;

        // Gets one pen for every letter, in order, so that PlaceGlyphs can look them up by letter
        // index; it has to run after the last row.
        std::vector<Vec2> pens;
        for (const Row& row : rows) {
            PlaceRow(row, {area.X + (area.Width - row.Width) * slackShare.x, top - row.Baseline}, layout, pens);
        }
        PlaceGlyphs(pens, layout);
        return layout;
    }

private:
    /// Shapes the letters from `begin` on that share a font, and returns where they end.
    std::size_t ShapeRun(std::size_t begin) {
        const Font& font = *mLetters[begin].Source;
        std::vector<char32_t> codes;
        for (std::size_t i = begin; i < mLetters.size() && mLetters[i].Source == &font; ++i) {
            // Blanks are shaped as spaces, so that control codes do not bring up a missing glyph,
            // and each keeps its index.
            codes.push_back(IsBlank(mLetters[i].Code) ? U' ' : mLetters[i].Code);
        }
        for (ShapedGlyph glyph : font.Shape(codes)) {
            glyph.Character += begin;
            Letter& letter = mLetters[glyph.Character];
            if (IsBlank(letter.Code)) {
                // Other blanks, such as a line break, keep an advance of zero. No blank adds a
                // glyph.
                if (letter.Code == U' ') letter.Advance = glyph.Advance;
                if (letter.Code == U'\t') letter.Advance = glyph.Advance * BlanksPerTab;
                continue;
            }
            glyph.Offset.x += letter.Advance;  // An accent follows its letter in the same cluster.
            letter.Advance += glyph.Advance;
            mGlyphs.push_back(glyph);
        }
        return begin + codes.size();
    }

    // Searches by halving, on the premise that whatever fits at one size fits at smaller ones.
    // MinSize is not tested, so text too long even for that is returned at MinSize and overflows.
    // Without a real range MaxSize is used as it is.
    float ChooseSize() const {
        float fitting = mFormat.MinSize;
        float tooLarge = mFormat.MaxSize;
        if (!(fitting < tooLarge) || Fits(tooLarge)) return tooLarge;
        for (int step = 0; step < SizeSearchSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (Fits(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    bool Fits(float size) const {
        const std::vector<Row> rows = BreakIntoRows(size);
        const Vec2 room = mFormat.Area.Size() * FitTolerance;
        return HeightOf(rows) <= room.y &&
               std::ranges::none_of(rows, [&](const Row& row) { return row.IsWordCut || row.Width > room.x; });
    }

    static float HeightOf(std::span<const Row> rows) {
        // Descent is negative, so this reaches the bottom of the last row.
        return rows.empty() ? 0 : rows.back().Baseline - rows.back().Descent;
    }

    std::vector<Row> BreakIntoRows(float size) const {
        std::vector<Row> rows;
        for (std::size_t begin = 0; begin < mLetters.size(); begin = rows.back().End) {
            Row row = NextRow(begin, size);
            Measure(row, size);
            // LineSpacing scales the distance between baselines, not the first row. With an ascent
            // of 10, a descent of -3 and a spacing of 1.2, the baselines lie at 10 and 10 + 13 *
            // 1.2 = 25.6.
            row.Baseline = rows.empty()
                               ? row.Ascent
                               : rows.back().Baseline + (row.Ascent - rows.back().Descent) * mFormat.LineSpacing;
            rows.push_back(row);
        }
        return rows;
    }

    /// Takes at least one letter.
    Row NextRow(std::size_t begin, float size) const {
        const bool isWrapping = mFormat.IsWrapping && mFormat.Area.Width > 0;
        const float room = isWrapping ? mFormat.Area.Width * FitTolerance : Infinity;
        std::size_t wordBegin = begin;
        // A row of blanks alone shows nothing, so there is no break before something visible has come.
        bool isInked = false;
        float x = 0;
        for (std::size_t i = begin; i < mLetters.size(); ++i) {
            const Letter& letter = mLetters[i];
            // The line break belongs to the row that it ends, so one at the very end of the text
            // adds no empty row.
            if (letter.Code == U'\n') return {.Begin = begin, .End = i + 1};
            x += letter.Advance * letter.SizeAt(size);
            // Tested before letter spacing is added, so the gap after the last letter needs no
            // room. Blanks may hang over the edge, and the first letter is taken however wide it
            // is.
            if (x > room && i > begin && !IsBlank(letter.Code)) {
                // No break was found since the row began, so the word is split here. In "ab cd",
                // overflowing at 'd' instead ends the row at 3, where "cd" begins.
                const bool isWordCut = wordBegin == begin;
                return {.Begin = begin, .End = isWordCut ? i : wordBegin, .IsWordCut = isWordCut};
            }
            x += mFormat.LetterSpacing * letter.SizeAt(size);
            const bool isBlank = IsBlank(letter.Code);
            isInked = isInked || !isBlank;
            // A hyphen allows a break after it unless it starts the word, so "-5" stays whole.
            if (isInked && (isBlank || (letter.Code == U'-' && i > wordBegin))) wordBegin = i + 1;
        }
        return {.Begin = begin, .End = mLetters.size()};
    }

    void Measure(Row& row, float size) const {
        row.VisibleEnd = row.Begin;
        float x = 0;
        for (std::size_t i = row.Begin; i < row.End; ++i) {
            const Letter& letter = mLetters[i];
            const float letterSize = letter.SizeAt(size);
            // Blanks count towards the height too, which gives an empty line the height of its
            // line break's font.
            row.Ascent = std::max(row.Ascent, letter.Source->Metrics().Ascent * letterSize);
            row.Descent = std::min(row.Descent, letter.Source->Metrics().Descent * letterSize);
            if (!IsBlank(letter.Code)) {
                row.VisibleEnd = i + 1;
                row.Width = x + letter.Advance * letterSize;
            }
            x += (letter.Advance + mFormat.LetterSpacing) * letterSize;
        }
    }

    void PlaceRow(const Row& row, Vec2 pen, TextLayout& layout, std::vector<Vec2>& pens) const {
        const Rect box{pen.x, pen.y + row.Descent, row.Width, row.Ascent - row.Descent};
        layout.Lines.push_back({static_cast<int>(row.Begin), static_cast<int>(row.VisibleEnd - row.Begin), box});
        if (row.VisibleEnd > row.Begin) {
            // An empty Rect stands for no visible row so far; rows of blanks leave the overall box
            // alone.
            const Rect& all = layout.Box == Rect{} ? box : layout.Box;
            layout.Box = Rect::FromMinMax(glm::min(all.Min(), box.Min()), glm::max(all.Max(), box.Max()));
        }
        for (std::size_t i = row.Begin; i < row.End; ++i) {
            const Letter& letter = mLetters[i];
            const FontMetrics& metrics = letter.Source->Metrics();
            const float size = letter.SizeAt(layout.Size);
            pens.push_back(pen);
            // Added for blanks as well, so this list runs parallel to the letters.
            layout.Characters.push_back({pen.x, pen.y + metrics.Descent * size, letter.Advance * size,
                                         (metrics.Ascent - metrics.Descent) * size});
            if (letter.Style.IsUnderlined && i < row.VisibleEnd) {
                // Equal style means that the previous letter was underlined too, so the last
                // underline is its own. A new row starts a new one.
                Underline(letter, pen, i > row.Begin && mLetters[i - 1].Style == letter.Style, layout);
            }
            pen.x += (letter.Advance + mFormat.LetterSpacing) * size;
        }
    }

    static void Underline(const Letter& letter, const Vec2& pen, bool isContinuing, TextLayout& layout) {
        const FontMetrics& metrics = letter.Source->Metrics();
        const float size = letter.SizeAt(layout.Size);
        if (!isContinuing) {
            const float thickness = metrics.UnderlineThickness * size;
            // UnderlineY is treated as the middle of the line, hence half the thickness is taken
            // off.
            const float y = pen.y + metrics.UnderlineY * size - thickness / 2;
            layout.Underlines.push_back({{pen.x, y, 0, thickness}, letter.Style.Color});
        }
        Rect& box = layout.Underlines.back().Box;
        // Measured from the start of the underline, so it also bridges the spacing between
        // letters.
        box.Width = pen.x + letter.Advance * size - box.X;
    }

    void PlaceGlyphs(std::span<const Vec2> pens, TextLayout& layout) const {
        for (const ShapedGlyph& glyph : mGlyphs) {
            const Letter& letter = mLetters[glyph.Character];
            const float size = letter.SizeAt(layout.Size);
            layout.Glyphs.push_back(
                {letter.Source, glyph.Glyph, pens[glyph.Character] + glyph.Offset * size, size, letter.Style.Color});
        }
    }

    const TextFormat& mFormat;
    std::vector<Letter> mLetters;
    std::vector<ShapedGlyph> mGlyphs;
};

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextFormat& format) {
    // The regular font stands in for a missing bold one, so requiring it here gives every letter a
    // font.
    return format.RegularFont ? Typesetter(markup, format).LayOut() : TextLayout{};
}

}  // namespace Engine
