#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "crushing_game/Common/GridMeshDefinition.h"

namespace Engine {
class Material;
class Mesh;
class PhysicsMaterial;
}  // namespace Engine

namespace Corvand::Common {

class ProtoGridMesh;

/// What a cell is made of.
struct ProtoGridMeshDefinition_Material {
    std::string Name;
    std::shared_ptr<Engine::Material> MeshMaterial;
    std::shared_ptr<Engine::PhysicsMaterial> PhysicsMaterial;
    std::shared_ptr<Engine::PhysicsMaterial> PhysicsMaterial2D;
    std::string PhysicsLayer;  ///< Unless empty, it takes the place of the definition's.

    static void Describe(Engine::Fields<ProtoGridMeshDefinition_Material>& fields);
};

/// The rules by which grid cells build their meshes and their physics. A game can change them by deriving.
class ProtoGridMeshDefinition : public GridMeshDefinition {
public:
    static constexpr std::string_view Cube_Type = "Cube";          ///< Scaled to its size.
    static constexpr std::string_view MeshCube_Type = "MeshCube";  ///< Has its size and corners in its vertices.
    static constexpr std::string_view EdgeCube_Type = "EdgeCube";  ///< The same, with a bevel of constant width.
    static constexpr std::string_view Sphere_Type = "Sphere";      ///< Scaled, and round to physics.

    enum class OnGettingPhysicsType_Targets { PhysicsCollider, Rigidbody, InteractionCollider };

    int VersionID = 1;  ///< Raising it makes every cell rebuild at its next refresh.
    std::vector<ProtoGridMeshDefinition_Material> Materials;
    int MeshNamingParentLevel = 2;  ///< How many ancestors' names go into a generated mesh's name.
    bool IsPhysics2D = true;
    std::string PhysicsLayer = "Default";
    std::string InteractionLayer = "Default";  ///< Of the tap triggers.
    Engine::Vec3 PhysicsMoveAllowance{1};      ///< An axis that is 0 is frozen.
    Engine::Vec3 PhysicsRotationAllowance{1};
    std::shared_ptr<Engine::Mesh> Cube_Source;
    std::shared_ptr<Engine::Mesh> MeshCube_Source;
    float MeshCube_Size = 0.5f;  ///< The box's half extent in cell sizes; 0.5 fills the cell.
    std::shared_ptr<Engine::Mesh> EdgeCube_Source;
    float EdgeCube_Size = 0.5f;       ///< The same, and the source cube's half extent too.
    float EdgeCube_EdgeSize = 0.05f;  ///< The width of the source cube's bevel.

    // For a null cell these answer "nothing". `size` is the cell's, in its own space.
    virtual std::shared_ptr<Engine::Mesh> OnGettingMeshSource(const ProtoGridMesh* cell) const;
    virtual bool OnCheckingIfVerticesModified(const ProtoGridMesh* cell) const;
    virtual Engine::Vec3 OnGettingVertexAndEdge(const ProtoGridMesh* cell, const Engine::Vec3& vertex,
                                                const Engine::Vec3& size) const;
    /// Four corners, or none where a box collider does.
    virtual std::vector<Engine::Vec2> OnGettingPolygonCollider2DPoints(const ProtoGridMesh* cell,
                                                                       const Engine::Vec3& size) const;
    /// The component class wanted for a target, or null.
    virtual const Engine::ComponentType* OnGettingPhysicsType(const ProtoGridMesh* cell,
                                                              OnGettingPhysicsType_Targets target, bool is2D,
                                                              bool isPhysicsOn, bool isGravityOn) const;
    /// Adds the colliders, the body and the tap trigger that the cell lacks, and sizes them.
    virtual void OnCreatingPhysics(ProtoGridMesh* cell, bool isPhysicsOn, bool isGravityOn,
                                   const Engine::Vec3& size) const;

    static void Describe(Engine::Fields<ProtoGridMeshDefinition>& fields);

private:
    float HalfExtentOf(const ProtoGridMesh& cell) const;
};

}  // namespace Corvand::Common
