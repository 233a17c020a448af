#pragma once

#include <vector>

#include "crushing_game/Game/TavItem.h"

namespace Tav {

/// A ball.
class TavCrusher : public Corvand::Common::LoadableComponent {
public:
    enum class Actions { Stocked, Flying, Crushed };

    Actions Action = Actions::Stocked;
    float ActionTimer = 0;   ///< Seconds in the current state.
    Engine::Vec3 StartPos;   ///< An offset from the camera until the ball is fired, and then a world point.
    Engine::Vec3 TargetPos;  ///< In the world.
    std::vector<Engine::Handle<TavItem>> TargetItems;  ///< Crushed on arrival, wherever they are by then.
    float FlyingTime = 1;                              ///< Seconds.
    Engine::Handle<Engine::Collider3D> Collider;
    Engine::Handle<Engine::Body3D> Body;

    /// Where the arc is at a share of the flight from 0 to 1.
    Engine::Vec3 ArcPoint(float ratio) const;

    static void Describe(Engine::Fields<TavCrusher>& fields);
};

}  // namespace Tav
