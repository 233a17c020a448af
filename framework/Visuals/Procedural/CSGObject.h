#pragma once

#include <memory>
#include <optional>

#include "engine/Scene/Component.h"
#include "framework/Plugins/Carvex/solids/Solid.h"

namespace Engine {
class Mesh;
}

/// Keeps a solid for its object, as an operand of a CSGOperator.
class CSGObject : public Engine::Component {
public:
    int MaterialIndex = 0;  ///< A note for whoever sets up the scene.
    /// How a scene file gives the solid: this mesh, where the object stands in the world when the solid is first
    /// asked for. An assigned solid goes before it.
    std::shared_ptr<Engine::Mesh> SolidMesh;
    std::optional<Carvex::Solid> solidObject;

    void AssignSolid(std::optional<Carvex::Solid> solid) { solidObject = std::move(solid); }
    /// Null when there is none.
    const Carvex::Solid* GetSolid();
    /// Takes the held solid from the object's space into the world. Without a MeshFilter it only logs an error.
    void GenerateSolid();

    static void Describe(Engine::Fields<CSGObject>& fields);
};
