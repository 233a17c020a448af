#pragma once

#include "ball_game/Game/ZepSimulatedItem.h"
#include "engine/Core/Maths.h"

namespace Zep {

/// The ball. Lengths are in cells.
class ZepPlayer : public ZepSimulatedItem {
public:
    Engine::Vec2 GridPos;  ///< Its centre.
    float Radius = 1;      ///< The outfit's, once the visual is built.
    Engine::Vec2 TopPos;   ///< It is steered towards this x; until the first touch, that is to the left.
    float GridSpeedY = 0;
};

}  // namespace Zep
