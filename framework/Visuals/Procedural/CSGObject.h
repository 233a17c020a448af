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
    /// The solid as the operator reads it: as assigned until GenerateSolid places it, in the world once read from
    /// SolidMesh or placed. Set it through AssignSolid, which also keeps it as the object's own.
    std::optional<Carvex::Solid> solidObject;

    /// The solid is taken to be in the object's own space.
    void AssignSolid(std::optional<Carvex::Solid> solid);
    /// Null when there is none.
    const Carvex::Solid* GetSolid();
    /// Places the solid in the world from where the object now stands, starting from the object's own solid, so
    /// that placing it again does not move it further. Without a MeshFilter it only logs an error.
    void GenerateSolid();

    static void Describe(Engine::Fields<CSGObject>& fields);

private:
    std::optional<Carvex::Solid> ownSpaceSolid;  ///< What the object holds, in its own space.
};
