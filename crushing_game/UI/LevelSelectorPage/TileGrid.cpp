/*
 * Gathers the children that have a RectTransform, picks columns and rows for that many, then
 * writes their positions and one scale for the whole grid. Positions stay at full pitch and the
 * grid's own scale does the shrinking, so the two belong together.
 */
#include "crushing_game/UI/LevelSelectorPage/TileGrid.h"

#include <algorithm>

#include "engine/Scene/Fields.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Widgets/RectTransform.h"

namespace Tav {

namespace {

struct Arrangement {
    int Columns = 1;
    int Rows = 1;
    float Scale = 1;
};

/// The widest tiles for that many: each extra column narrows them as much as each extra row shortens them.
Arrangement Arrange(int tiles, int columns, int rows) {
    // Scale 0 lets the first candidate win, and the strict comparison below keeps the fewest
    // columns in a tie. For 31 tiles in 5 x 6, 5 x 7 gives 6/7 and 6 x 6 only 5/6, so 5 x 7 is
    // taken.
    Arrangement best{columns, std::max((tiles + columns - 1) / columns, 1), 0};
    for (int wider = columns; wider <= std::max(tiles, columns); ++wider) {
        const int needed = std::max((tiles + wider - 1) / wider, 1);
        const float scale = std::min({1.0f, static_cast<float>(columns) / wider, static_cast<float>(rows) / needed});
        if (scale > best.Scale) best = {wider, needed, scale};
    }
    return best;
}

}  // namespace

void TileGrid::Describe(Engine::Fields<TileGrid>& fields) {
    fields.Add("Pitch", &TileGrid::Pitch);
    fields.Add("Columns", &TileGrid::Columns);
    fields.Add("Rows", &TileGrid::Rows);
}

void TileGrid::LayOut() {
    std::vector<Engine::RectTransform*> tiles;
    for (Engine::Transform* child : GetTransform().Children().Snapshot()) {
        if (auto* rect = child->GetObject().GetComponent<Engine::RectTransform>()) tiles.push_back(rect);
    }
    const Arrangement grid = Arrange(static_cast<int>(tiles.size()), std::max(Columns, 1), std::max(Rows, 1));

    const Engine::Vec2 centre(static_cast<float>(grid.Columns - 1) / 2, static_cast<float>(grid.Rows - 1) / 2);
    for (int i = 0; i < std::ssize(tiles); ++i) {
        const Engine::Vec2 cell(static_cast<float>(i % grid.Columns), static_cast<float>(i / grid.Columns));
        // Rows count downwards while y rises, hence the swapped subtraction. In 5 columns the
        // first tile is at x = -2 * 94 = -188.
        tiles[i]->SetAnchoredPosition(Engine::Vec2(cell.x - centre.x, centre.y - cell.y) * Pitch);
    }
    GetTransform().SetLocalScale({grid.Scale, grid.Scale, 1});
}

}  // namespace Tav
