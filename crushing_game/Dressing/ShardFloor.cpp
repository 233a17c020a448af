#include "crushing_game/Dressing/ShardFloor.h"

#include "crushing_game/Common/ProtoGridMesh.h"
#include "engine/Physics/Physics3D.h"
#include "engine/Scene/Scene.h"

namespace Tav {

using namespace Engine;

void ShardFloor::OnBake() {
    const auto* cell = GetObject().GetComponentUpwards<Corvand::Common::ProtoGridMesh>();
    if (!cell || !cell->MeshGenerated) return;

    // Pieces that could land on a moving cell would have to push it, or be flung by it.
    if (cell->PhysicsMass > 0) return;

    auto& collider = GetObject().AddComponent<MeshCollider3D>();
    collider.Mesh = cell->MeshGenerated;
    collider.IsConvex = true;
}

}  // namespace Tav
