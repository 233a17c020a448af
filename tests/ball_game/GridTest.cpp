/*
 * Checks how map text becomes a grid of items, how the grid and its window are sized, and how
 * items fall, match and are found from above. Most tests load a few rows and compare the list of
 * items, each described as name, size and position. The name holds the cell where the item began,
 * so it stays the same when the item falls. For random maps the expected list comes from a second,
 * simpler merge written here, which has to agree with the game's in order as well as in content.
 */
#include <cctype>

#include "ball_game/Game/ZepMap.h"
#include "tests/ball_game/RulesTest.h"

namespace Zep {
namespace {

using Engine::Vec2;
using Engine::Vec2i;
using testing::ElementsAre;
using testing::IsEmpty;

// The first line that is not blank is a header, which only sets the number of columns. In the
// second case that is ",,", so there are three; the lone \r then ends a row, which leaves "1"
// above ",2". Short rows are filled up with '-', surplus cells are dropped, and a cell counts by
// its first character, so "12" is '1' and " 3" a space.
TEST(ZepMapTest, ReadsRowsFromTheBottomUpAndForgivesRaggedText) {
    const struct {
        std::string_view Text;
        Vec2i Size;
        std::string_view Cells;
    } cases[] = {
        {"a,b,c\n1,2,3\nB,X,-", {3, 2}, "BX-123"},
        {"\r\n,,\r\n\r\n1\r,2\n", {3, 2}, "-2-1--"},
        {"a,b\n12, 3,4,5", {2, 1}, "1 "},
        {"a,b,c\n\n", {0, 0}, ""},
        {"", {0, 0}, ""},
    };
    for (const auto& [text, size, cells] : cases) {
        const ZepMap map = ParseMap(text);
        EXPECT_EQ(map.Size, size) << text;
        EXPECT_EQ(std::string(map.Cells.begin(), map.Cells.end()), cells);
    }
    // That many commas make one column more than MaxSide.
    EXPECT_THROW(ParseMap(std::string(ZepMap::MaxSide, ',') + "\n1"), Engine::Error);
}

using GridTest = RulesTest;

TEST_F(GridTest, SizesTheGridAndTheWindowWithoutShiftingTheMap) {
    level.GridSize = {3, 1};
    Load({"11-", "11B"});
    EXPECT_THAT(Items(), ElementsAre("1-0x0 2x2@0,0", "B-2x0 1x1@2,0"));
    // The width is the level's 3 and a border column on each side, which leaves room for the map's
    // 3; the height is the map's 2 rows, more than the level's 1, and 10 above them. The window
    // begins half a column in, hence 0.5 and a width of 4.
    EXPECT_EQ(game.GridSize(), Vec2i(5, 12));
    EXPECT_EQ(game.GridInPlayX0(), 0.5f);
    EXPECT_EQ(game.GridInPlayY1(), 11.5f);
    EXPECT_EQ(game.GridInPlayWidth(), 4);
    EXPECT_EQ(game.GridInPlayHeight(), 6);
    EXPECT_EQ(game.Player()->GridPos, Vec2(2.5f, 7));

    level.GridSize = {6, 4};
    LoadMapText("only,a,header");
    EXPECT_THAT(Items(), IsEmpty());
    EXPECT_EQ(game.GridSize(), Vec2i(8, 14));
}

TEST_F(GridTest, MergesByWrappedColourButNeverBlocksOrHarmCells) {
    level.ColourNumber = 3;
    Load({"2XX?", "2BB0", "2413"});
    // With three colours, 4 wraps round to the colour of 1, so the two merge under the name of the
    // left cell. The cells '?' and '0' make no item.
    EXPECT_THAT(Items(), ElementsAre("2-0x0 1x3@0,0", "4-1x0 2x1@1,0", "3-3x0 1x1@3,0", "B-1x1 1x1@1,1",
                                     "B-2x1 1x1@2,1", "X-1x2 1x1@1,2", "X-2x2 1x1@2,2"));
    EXPECT_EQ(game.GetItemAt(1, 0)->ColourIndex, 0);
    EXPECT_EQ(game.GetItemAt(1, 1)->Type, ZepItem::Types::Block);
    EXPECT_EQ(game.GetItemAt(1, 2)->Type, ZepItem::Types::Harm);
    EXPECT_EQ(game.GetItemAt(1, 2)->ColourIndex, -1);
}

TEST_F(GridTest, CutsARegionThatIsNoRectangleIntoSeveral) {
    const std::vector<std::string> shapes[] = {
        {"122", "111"}, {"111", "212"}, {"211", "112"}, {"111", "121", "111"}, {"121", "111"}};
    for (const auto& rows : shapes) {
        Load(rows);
        EXPECT_EQ(Testing::FindFlaw(game), "") << rows.front();
        for (int y = 0; y < std::ssize(rows); ++y) {
            // Rows are written from the top down, so they are read backwards to match y. However
            // the region is cut, each cell must keep its colour.
            for (int x = 0; x < 3; ++x) EXPECT_EQ(game.GetItemAt(x, y)->ColourIndex, rows.rbegin()[y][x] - '1');
        }
    }
}

/// Rows from the top down, tiled with rectangles of random characters; no two rectangles of one digit touch.
std::vector<std::string> RandomRectangleMap(Engine::Random& random) {
    const int width = random.Range(1, 12);
    const int height = random.Range(1, 10);
    // '\0' marks a cell that is not filled yet, and at() gives it for cells outside the map too.
    std::vector rows(height, std::string(width, '\0'));
    const auto at = [&](int x, int y) { return x >= 0 && x < width && y >= 0 && y < height ? rows[y][x] : '\0'; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y)) continue;
            // Only this row needs a look: a rectangle that fills a cell further down began in this
            // row or above it, and so fills the same column here as well.
            int right = x + 1;
            while (right < width && !at(right, y) && random.Value() < 0.6f) ++right;
            const int bottom = std::min(height, y + random.Range(1, 4));
            std::string choices = "12345BX-";
            for (int cy = y - 1; cy <= bottom; ++cy) {
                for (int cx = x - 1; cx <= right; ++cx) {
                    // True for cells that share a side with the rectangle. Those at its corners
                    // fail, since both halves hold, and may have the same digit, as items do not
                    // merge across corners.
                    const bool isEdge = (cy == y - 1 || cy == bottom) != (cx == x - 1 || cx == right);
                    if (isEdge && std::isdigit(at(cx, cy))) std::erase(choices, at(cx, cy));
                }
            }
            // There is always something to choose from, since only digits are ever erased.
            const char cell = choices[random.Range(0, std::ssize(choices))];
            for (int cy = y; cy < bottom; ++cy) {
                for (int cx = x; cx < right; ++cx) rows[cy][cx] = cell;
            }
        }
    }
    return rows;
}

/// Merges cells as a map is read, from the bottom left: a digit joins the base of its colour on its left, else the
/// one below it. Right for maps whose regions of one colour are all rectangles.
std::vector<std::string> MergeWhileReading(const std::vector<std::string>& rows) {
    struct Item {
        std::string Name;
        Vec2i Pos;
        Vec2i Size{1};
        char Cell;
    };
    std::vector<Item> items;
    const int height = std::ssize(rows);
    // The index in `items` of the item on each cell, or -1. Indices stay right when the vector
    // grows, where pointers would not.
    std::vector<std::vector<int>> owners(height, std::vector<int>(rows.front().size(), -1));
    const auto baseAt = [&](int x, int y, char cell) {
        return x >= 0 && y >= 0 && owners[y][x] >= 0 && items[owners[y][x]].Cell == cell ? owners[y][x] : -1;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < std::ssize(rows.front()); ++x) {
            const char cell = rows[height - 1 - y][x];
            if (!std::isdigit(cell) && cell != 'B' && cell != 'X') continue;
            const int left = std::isdigit(cell) ? baseAt(x - 1, y, cell) : -1;
            const int below = std::isdigit(cell) ? baseAt(x, y - 1, cell) : -1;
            if (left >= 0) {
                // The width grows in the item's first row only; further up, the cell below is
                // already the item's own. For a 2x2 base, (1, 0) makes it 2 wide, (0, 1) makes it
                // 2 high, and (1, 1) adds nothing.
                items[left].Size.x += below < 0;
                owners[y][x] = left;
            } else if (below >= 0) {
                ++items[below].Size.y;
                owners[y][x] = below;
            } else {
                owners[y][x] = std::ssize(items);
                items.push_back({fmt::format("{}-{}x{}", cell, x, y), {x, y}, {1, 1}, cell});
            }
        }
    }
    std::vector<std::string> described;
    for (const Item& item : items) {
        described.push_back(fmt::format("{} {}x{}@{},{}", item.Name, item.Size.x, item.Size.y, item.Pos.x, item.Pos.y));
    }
    return described;
}

TEST_F(GridTest, AMapOfRectanglesLoadsAsItIsRead) {
    for (int seed = 0; seed < 300; ++seed) {
        Engine::Random random(seed);
        const std::vector<std::string> rows = RandomRectangleMap(random);
        Load(rows);
        ASSERT_EQ(Items(), MergeWhileReading(rows)) << fmt::format("{}", fmt::join(rows, "/"));
    }
}

TEST_F(GridTest, AMapAtAnOffsetSkipsTakenCellsAndThoseOutside) {
    Load({"--B"});
    game.LoadItemsFromMap(std::string_view("11112222"), {4, 2}, {-1, -1});
    // The 1s land on y = -1 and are all outside. Of the 2s, the first is at x = -1 and the last on
    // the B, which leaves two.
    EXPECT_THAT(Items(), ElementsAre("B-2x0 1x1@2,0", "2-0x0 2x1@0,0"));
}

TEST_F(GridTest, AnUnusableLevelLeavesNothingBehind) {
    Step();
    const std::size_t objects = Scene().ObjectCount();
    Load({"12B"});
    level.ColourNumber = 0;
    game.ResetLevel();
    Step();
    EXPECT_EQ(game.Level(), nullptr);
    EXPECT_EQ(game.Player(), nullptr);
    EXPECT_EQ(game.GetItemAt(0, 0), nullptr);
    EXPECT_EQ(Scene().ObjectCount(), objects);

    // The colours are usable again, so that the size alone is to blame; adding the borders to it
    // would overflow.
    level.ColourNumber = 1;
    level.GridSize = Vec2i(std::numeric_limits<int>::max());
    EXPECT_THROW(game.LoadLevel(&level), Engine::Error);
}

TEST_F(GridTest, ItemsDropAsFarAsTheyAreFreeAndKeepTheirSpeedForTheNextFall) {
    Load({"5---", "4-66", "3-78", "3---", "2---"});
    ZepItem& upper = *game.GetItemAt(0, 4);
    Delete(0, 1);
    Delete(2, 2);
    // The 6 stays up because the 8 still holds its right half, and the 8 stays although nothing is
    // below it: only what lay above a deleted item falls. Grid positions change at once, and
    // FallingY holds the way still to go.
    EXPECT_THAT(Items(),
                ElementsAre("2-0x0 1x1@0,0", "8-3x2 1x1@3,2", "4-0x3 1x1@0,1", "6-2x3 2x1@2,3", "5-0x4 1x1@0,2"));
    EXPECT_EQ(upper.FallingY, 2);

    game.ItemProcessAll(0.1f);
    EXPECT_FLOAT_EQ(upper.FallingY, 1.5f);
    for (int frame = 0; frame < 5; ++frame) game.ItemProcessAll(0.1f);
    EXPECT_EQ(upper.FallingY, 0);
    // At a gravity of 50, frames of 0.1 s cover 0.5, 1 and then the last 0.5, so it lands at 15.
    // The next fall starts from there: 15 + 50 * 0.02 = 16.
    EXPECT_FLOAT_EQ(upper.FallingSpeed, 15);

    Delete(0, 1);
    game.ItemProcessAll(0.02f);
    EXPECT_FLOAT_EQ(upper.FallingY, 1 - 16 * 0.02f);
}

TEST_F(GridTest, ALandedItemTakesItsColourBelowAndBesideIt) {
    const struct {
        const char* What;
        std::vector<std::string> Rows;  ///< The 9 is taken out.
        std::size_t ItemsLeft;
    } cases[] = {
        {"below", {"-1-", "-9-", "-1-"}, 0},
        {"both sides", {"-1-", "191", "232"}, 3},
        {"not corners", {"-1-", "-9-", "121"}, 4},
        {"blocks and harm cells are one colour", {"-B-", "-9X", "-2-"}, 1},
        {"a chain", {"-2-", "-1-", "-9-", "-1-", "-2-"}, 0},
    };
    for (const auto& [what, rows, itemsLeft] : cases) {
        Load(rows);
        Delete(1, rows.size() / 2);
        const std::size_t falling = game.Items().size();
        game.ItemProcessAll(0.01f);
        EXPECT_EQ(game.Items().size(), falling) << what << ": nothing matches in the air";
        // One second is enough for the chain, where the 2 starts to fall only after the 1s have
        // landed and gone.
        for (int frame = 0; frame < 20; ++frame) game.ItemProcessAll(0.05f);
        EXPECT_EQ(game.Items().size(), itemsLeft) << what;
    }

    Load({"B", "B"});
    game.CheckTouchingSameColoured(*game.GetItemAt(0, 0));
    EXPECT_EQ(game.Items().size(), 2) << "never above";
}

TEST_F(GridTest, FindsTheHighestAndTheExposedItems) {
    Load({"1--3----", "12234-5B"});
    EXPECT_EQ(game.GetTopItem(0, 0), game.GetItemAt(3, 0)) << "the later of equals";
    // Columns -5 to 2 are searched, which leaves out the 3 at column 3.
    EXPECT_EQ(game.GetTopItem(-5, 8), game.GetItemAt(0, 0));
    EXPECT_EQ(game.GetTopItem(5, 1), nullptr);
    EXPECT_THAT(game.GetTopColours(1, false), ElementsAre(0, 1, 2, 3, 4, -1));
    EXPECT_THAT(game.GetTopColours(2, false), ElementsAre(1, 3, 4));
    EXPECT_THAT(game.GetTopColours(3, false), ElementsAre(3, 4)) << "a gap counts twice, for both its neighbours";

    Load({"11122222", "11122222"});
    EXPECT_THAT(game.GetTopColours(3, true), ElementsAre(0, 1));
    Load({"111---", "111---", "111222"});
    // Five columns are in play, so the window is 5 * 2.2 = 11 high and reaches from 12.5 down to
    // 1.5, above the top of the 2s at 1. The new value needs the reset to take effect.
    game.GridInPlayHeightPercentToWidth = 220;
    game.ResetLevel();
    EXPECT_THAT(game.GetTopColours(3, true), ElementsAre(0)) << "the other lies below the window";
}

}  // namespace
}  // namespace Zep
