#pragma once

#include "engine/Scene/Component.h"

namespace Tav {

/// Lets pieces land on the fixed cell above it: cells have 2D colliders only, and pieces move in 3D. It belongs two
/// levels below its cell, which takes a collider on a direct child for its tap trigger.
class ShardFloor : public Engine::Component {
protected:
    void OnBake() override;
};

}  // namespace Tav
