#pragma once

#include "ball_game/Game/ZepSimulatedItem.h"
#include "engine/Core/Maths.h"

namespace Zep {

/// A rectangle of cells. It takes its new cells as soon as it starts to fall; only its picture is on the way.
class ZepItem : public ZepSimulatedItem {
public:
    enum class Types { Base, Block, Harm };

    Types Type = Types::Base;
    Engine::Vec2i GridPos{-1};  ///< The bottom left cell.
    Engine::Vec2i GridSize;
    float FallingY = 0;      ///< How many cells above GridPos it is drawn.
    float FallingSpeed = 0;  ///< Cells a second. It is kept on landing, and the next fall starts with it.

    /// The first column to its right, and the first row above it.
    int Right() const { return GridPos.x + GridSize.x; }
    int Top() const { return GridPos.y + GridSize.y; }
    Engine::Vec2 DrawnCenter() const {
        return Engine::Vec2(GridPos) + Engine::Vec2(GridSize) / 2.0f + Engine::Vec2(0, FallingY);
    }
};

}  // namespace Zep
