#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "crushing_game/Common/ProtoGridMeshDefinition.h"
#include "crushing_game/Common/ProtoGridMeshInputs.h"

namespace Engine {
class Body2D;
class Body3D;
class Collider2D;
class Collider3D;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Corvand::Common {

/// One cell of a grid: from a few numbers it places itself and builds its mesh, colliders, body and tap trigger.
/// While the game runs it never rebuilds by itself; its owner calls RefreshIt.
class ProtoGridMesh : public LoadableComponent, public ProtoGridMeshInputs {
public:
    Engine::Handle<ProtoGridMeshDefinition> Definition;  ///< Without one the cell does nothing.
    int DefinitionVersionID = -1;                        ///< The definition's at the last rebuild.
    std::shared_ptr<Engine::Mesh> MeshGenerated;

    // Found or made by the last rebuild.
    std::optional<ProtoGridMeshDefinition_Material> MaterialDefinition;
    Engine::Handle<Engine::MeshFilter> Filter;
    Engine::Handle<Engine::MeshRenderer> Renderer;
    Engine::Handle<Engine::Collider3D> PhysicsCollider;
    Engine::Handle<Engine::Collider2D> PhysicsCollider2D;
    Engine::Handle<Engine::Body3D> PhysicsBody;
    Engine::Handle<Engine::Body2D> PhysicsBody2D;
    Engine::Handle<Engine::Collider3D> InteractionCollider;
    std::vector<Engine::Vec2> PolygonCollider2DPoints;

    /// Rebuilds the cell when an input or the definition has changed.
    void RefreshIt();
    /// Fixes the cell where it is. Its colliders stay.
    void DestroyBody();

    static void Describe(Engine::Fields<ProtoGridMesh>& fields);

protected:
    void OnBake() override;

private:
    void LoadIt();
    void Place();
    void ChooseMaterial();
    void WarnOfUnknownMaterial() const;
    /// Returns the size in the cell's own space, which is 1 when its scale carries the size.
    Engine::Vec3 BuildMesh(const Engine::Vec3& size);
    std::string MeshBaseName() const;
    void BuildPhysics(const Engine::Vec3& size);
    void ConfigureColliders();
    void ConfigureBodies();

    Engine::Handle<ProtoGridMeshDefinition> mDefinition;
    ProtoGridMeshInputs mBuiltInputs;
};

}  // namespace Corvand::Common
