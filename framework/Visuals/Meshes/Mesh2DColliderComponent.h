#pragma once

#include "engine/Physics/Collider2D.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Scene/Fields.h"

namespace Corvand::Visuals {

/// Names a mesh and the collider for its outline. It converts nothing itself; see Mesh2DColliderTools.
class Mesh2DColliderComponent : public Engine::Component {
public:
    Engine::Handle<Engine::MeshFilter> filter;
    Engine::Handle<Engine::PolygonCollider2D> polyCollider;

    static void Describe(Engine::Fields<Mesh2DColliderComponent>& fields) {
        fields.Add("filter", &Mesh2DColliderComponent::filter);
        fields.Add("polyCollider", &Mesh2DColliderComponent::polyCollider);
    }
};

}  // namespace Corvand::Visuals
