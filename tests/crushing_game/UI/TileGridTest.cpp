/*
 * Builds a scene with a grid of a given number of tiles and checks where they come to lie. LayOut
 * returns the centres and leaves the grid's scale in mScale, so it has to run before a test reads
 * either.
 */
#include <fmt/format.h>

#include "crushing_game/Components.h"
#include "crushing_game/UI/LevelSelectorPage/TileGrid.h"
#include "engine/Widgets/RectTransform.h"
#include "tests/Support/SceneTest.h"

namespace Tav {
namespace {

using Engine::Vec2;

class TileGridTest : public Testing::SceneTest {
protected:
    // Must agree with the Size written into the scene text below, as the edges and gaps are
    // computed from it.
    static constexpr Vec2 TileSize{80, 86};

    /// Lays out that many tiles, and gives their centres in the grid's parent, scale included.
    std::vector<Vec2> LayOut(int tiles) {
        Tav::RegisterComponents(Scene().Components());
        std::string scene =
            "children:\n  - name: Levels\n    TileGrid: { Pitch: [94, 102], Columns: 5, Rows: 6 }\n"
            "    children:\n";
        for (int i = 1; i <= tiles; ++i) {
            scene += fmt::format("      - {{ name: Level{}, RectTransform: {{ Size: [80, 86] }} }}\n", i);
        }
        LoadText(scene);
        const Engine::SceneObject& grid = ObjectAt("Levels");
        // The x scale stands for both axes.
        mScale = grid.GetTransform().LocalScale().x;
        std::vector<Vec2> centres;
        for (Engine::Transform* tile : grid.GetTransform().Children().Snapshot()) {
            centres.push_back(tile->GetObject().GetComponent<Engine::RectTransform>()->AnchoredPosition() * mScale);
        }
        return centres;
    }

    float mScale = 0;
};

TEST_F(TileGridTest, ThirtyTilesFillFiveColumnsAndSixRowsAtFullSize) {
    const std::vector<Vec2> centres = LayOut(30);
    EXPECT_EQ(mScale, 1);
    // The outer columns lie 2 * 94 = 188 from the middle and the outer rows 2.5 * 102 = 255. Index
    // 5 opens the second row at 255 - 102 = 153.
    for (const auto& [index, centre] :
         {std::pair{0, Vec2(-188, 255)}, {4, Vec2(188, 255)}, {5, Vec2(-188, 153)}, {29, Vec2(188, -255)}}) {
        EXPECT_EQ(centres[index], centre) << index;
    }
}

TEST_F(TileGridTest, MoreTilesShrinkToStayInTheAreaOfThirtyAndApart) {
    // Half of the full area, 235 by 306, as centres are measured from the middle, plus a little
    // for rounding.
    const Vec2 area = Vec2(5 * 94, 6 * 102) / 2.0f + Vec2(0.01f);
    for (const int tiles : {31, 35, 36, 40, 64}) {
        SCOPED_TRACE(tiles);
        // Each count gets a fresh scene, because LayOut registers the components and loads again.
        Restart();
        const std::vector<Vec2> centres = LayOut(tiles);
        // Six columns and seven rows hold 42 tiles at 5 / 6 = 0.833, and eight by eight hold 64 at
        // 5 / 8 = 0.625. The limits lie just below.
        EXPECT_GE(mScale, tiles <= 40 ? 0.83f : 0.6f);
        EXPECT_EQ(centres[0].y, centres[1].y) << "rows run left to right";
        for (std::size_t i = 0; i < centres.size(); ++i) {
            // The tile's corner farthest from the middle. By symmetry one comparison covers all
            // four sides.
            const Vec2 far = glm::abs(centres[i]) + TileSize * mScale / 2.0f;
            EXPECT_TRUE(far.x <= area.x && far.y <= area.y) << i;
            for (std::size_t j = 0; j < i; ++j) {
                const Vec2 gap = glm::abs(centres[i] - centres[j]) - TileSize * mScale;
                // Two tiles are apart as soon as one axis has a gap; neighbours in a row have none
                // vertically.
                EXPECT_TRUE(gap.x >= 0 || gap.y >= 0) << i << " and " << j;
            }
        }
    }
}

}  // namespace
}  // namespace Tav
