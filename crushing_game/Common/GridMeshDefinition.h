#pragma once

#include "framework/Common/LoadableComponent.h"

namespace Corvand::Common {

/// A grid whose origin is this object's local position. Cells write local positions, so they are meant to share their
/// definition's parent.
class GridMeshDefinition : public LoadableComponent {
public:
    Engine::Vec3 Step{1};
    Engine::Vec3 PhysicsSizeOffset{-0.001f, -0.001f, 0};  ///< Added to every collider's size.

    static void Describe(Engine::Fields<GridMeshDefinition>& fields);
};

}  // namespace Corvand::Common
