/*
 * Registers the grid's step and collider size offset by name, after the fields inherited from
 * LoadableComponent.
 */
#include "crushing_game/Common/GridMeshDefinition.h"

#include "engine/Scene/Fields.h"

namespace Corvand::Common {

void GridMeshDefinition::Describe(Engine::Fields<GridMeshDefinition>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("Step", &GridMeshDefinition::Step);
    fields.Add("PhysicsSizeOffset", &GridMeshDefinition::PhysicsSizeOffset);
}

}  // namespace Corvand::Common
