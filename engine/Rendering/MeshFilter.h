#pragma once

#include "engine/Rendering/Mesh.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// Holds its object's mesh, for the MeshRenderer and for whatever else needs the shape. Copies share the mesh.
class MeshFilter : public Component {
public:
    std::shared_ptr<Engine::Mesh> Mesh;

    static void Describe(Fields<MeshFilter>& fields);
};

}  // namespace Engine
