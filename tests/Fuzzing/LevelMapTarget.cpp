/*
 * Parses any input as a level map, checks the size and the cell count, then writes the map out and
 * parses it again to see that nothing changed.
 */
#include <algorithm>

#include "ball_game/Game/ZepMap.h"
#include "engine/Core/Error.h"
#include "tests/Fuzzing/Targets.h"

namespace Fuzzing {
namespace {

// Rows go out from the highest y down to 0. A map of 3 by 2 starts with "header,,", followed by
// row 1 and row 0.
std::string Write(const Zep::ZepMap& map) {
    std::string text = "header" + std::string(map.Size.x - 1, ',');
    for (int y = map.Size.y - 1; y >= 0; --y) {
        for (int x = 0; x < map.Size.x; ++x) text += {x == 0 ? '\n' : ',', map.Cells[x + y * map.Size.x]};
    }
    return text;
}

}  // namespace

void LevelMap(std::string_view input) {
    Zep::ZepMap map;
    try {
        map = Zep::ParseMap(input);
    } catch (const Engine::Error&) {
        return Require(input.size() >= Zep::ZepMap::MaxSide, "only a large map is refused");
    }
    Require(std::max(map.Size.x, map.Size.y) <= Zep::ZepMap::MaxSide, "the sides are bounded");
    Require(std::ssize(map.Cells) == map.Size.x * map.Size.y, "the cells fill the grid");
    // Write needs at least one column, as it makes Size.x - 1 commas.
    if (map.Cells.empty()) return;

    const Zep::ZepMap again = Zep::ParseMap(Write(map));
    Require(again.Size == map.Size && again.Cells == map.Cells, "a map reads back");
}

}  // namespace Fuzzing
