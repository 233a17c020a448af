#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Common/LoadableComponent.h"
#include "framework/Visuals/Procedural/ShapeSettings.h"

namespace Engine {
class Collider3D;
class Material;
class Mesh;
class PhysicsMaterial;
}  // namespace Engine

namespace Corvand::Visuals {

/// One step of a chain of mesh operations. It makes a shape or takes a source mesh, works on it, shows the result on
/// an object and hands it to the following steps. It never changes a mesh that it did not make.
class ProceduralMesh : public Common::LoadableComponent, public ShapeSettings {
public:
    using MeshPointer = std::shared_ptr<Engine::Mesh>;

    /// Shape and Transforming give the result the pose in the OpSource fields, the others that of the source object.
    enum class Operations {
        NotSelected,
        Shape,
        UVOnly,
        SaveOnly,
        OpUnion,
        OpIntersection,
        OpSubtract,
        OpAdd,  ///< Both meshes as they are, uncut.
        Bending,
        Transforming,
    };
    friend constexpr auto NamesOf(Operations) {
        return std::array{"NotSelected",    "Shape",      "UVOnly", "SaveOnly", "OpUnion",
                          "OpIntersection", "OpSubtract", "OpAdd",  "Bending",  "Transforming"};
    }

    enum class ColliderShapes { None, Box, Sphere, Mesh, ConvexMesh };
    friend constexpr auto NamesOf(ColliderShapes) { return std::array{"None", "Box", "Sphere", "Mesh", "ConvexMesh"}; }

    Operations Operation = Operations::NotSelected;
    bool IsProducingAtLoading = false;

    std::shared_ptr<Engine::Material> DefaultMaterial;    ///< Else the source object's.
    ColliderShapes ColliderShape = ColliderShapes::None;  ///< Box and Sphere take their size from Scale.
    std::shared_ptr<Engine::PhysicsMaterial> ColliderMaterial;
    /// For an editor's asset store. The running application has none, so there a step with a path fails.
    std::string SaveMeshPath;

    // Each of source, operand and result is the object itself or, with a name, its child of that name. A name
    // without an object is looked for under ResultObject and among this object's siblings.
    Engine::Handle<Engine::SceneObject> SourceObject;
    std::string SourceName;

    Engine::Handle<Engine::SceneObject> OpSourceObject;
    std::string OpSourceName;
    Engine::Vec3 OpSourceOffset{0, 0, 0};
    Engine::Vec3 OpSourceRotation{0, 0, 0};
    Engine::Vec3 OpSourceScale{1, 1, 1};

    Engine::Handle<Engine::SceneObject> ResultObject;
    std::string ResultName;          ///< The object is made if it is not found.
    bool IsResultTemporary = false;  ///< CleanProcess destroys a result object that was reached by name.
    bool IsResultRendererEndabled = true;

    Engine::Handle<ProceduralMesh> Next;
    std::vector<Engine::Handle<ProceduralMesh>> MoreNexts;
    int ProceduralOrderIndex = -1;  ///< A note for whoever sets up the scene.

    const MeshPointer& SourceMesh() const { return mSourceMesh; }
    const MeshPointer& OpSourceMesh() const { return mOpSourceMesh; }
    /// After Process, the mesh of the last step that ran.
    const MeshPointer& ResultMesh() const { return mResultMesh; }
    Engine::SceneObject* Result() const;

    /// Runs this step and then the following ones. Throws Engine::Error when a boolean step lacks a mesh, a mesh
    /// cannot be saved, a parts count is unusable or the chain loops.
    void Process() { ProcessChain(0); }
    /// Makes this step and the following ones forget their results, and destroys the temporary ones.
    void CleanProcess();
    /// Used unless the fields name another source, or the object carries a mesh of its own.
    void SetSource(Engine::SceneObject* sourceObject, MeshPointer sourceMesh);
    /// Null for Shapes::None.
    MeshPointer CreateMesh() const;

    // A step keeps nothing that would need loading or clearing.
    void ClearMesh() {}
    void LoadOperations() {}

    static void Describe(Engine::Fields<ProceduralMesh>& fields);

protected:
    void OnComponentIsLoading() override;

private:
    void ProcessChain(int stepsBefore);
    void ProcessFollowingSteps(int stepsBefore);
    std::vector<ProceduralMesh*> FollowingSteps() const;

    void FindSources();
    Engine::SceneObject* FindInput(Engine::SceneObject* object, const std::string& name,
                                   Engine::SceneObject* previous) const;
    static Engine::SceneObject* FindChildUnderParent(const Engine::SceneObject* parent, const std::string& name);

    void ProduceMesh();
    void Bend(Engine::Mesh& mesh) const;
    void MapPlanar(Engine::Mesh& mesh) const;
    MeshPointer Combine(const Engine::Mesh& mesh) const;
    void SaveMesh();

    void FindResultObject();
    void PlaceResult() const;
    void ShowResult() const;
    void UpdateCollider() const;
    Engine::Collider3D* ChooseCollider(Engine::Collider3D* existing) const;

    Engine::Handle<Engine::SceneObject> mSourceObject;
    MeshPointer mSourceMesh;
    Engine::Handle<Engine::SceneObject> mOpSourceObject;
    MeshPointer mOpSourceMesh;
    MeshPointer mResultMesh;
    Engine::Handle<Engine::SceneObject> mResultObject;
    bool mIsResultObjectTemporary = false;
    bool mIsProcessing = false;
};

}  // namespace Corvand::Visuals
