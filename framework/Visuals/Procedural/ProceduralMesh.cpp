/*
 * Makes a mesh from a shape, a source mesh or a boolean of two meshes, and shows it on a result
 * object with a material and a collider. A run finds its inputs, produces the mesh, settles the
 * result object, then saves, places and shows the result before handing object and mesh to the
 * following steps, which run nested inside it. Sources and results stay in members between runs
 * and serve as fallbacks; CleanProcess drops the results along the whole chain. ShapeBuilder does
 * the geometry, and Carvex the booleans.
 */
#include "framework/Visuals/Procedural/ProceduralMesh.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/ScopedValue.h"
#include "engine/Device/Device.h"
#include "engine/Physics/Collider3D.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Debugging.h"
#include "framework/Common/Toolkit/Destruction.h"
#include "framework/Common/Toolkit/Maths.h"
#include "framework/Plugins/Carvex/BooleanModeller.h"
#include "framework/Visuals/Procedural/ShapeBuilder.h"
#include "framework/Visuals/Procedural/SolidConversion.h"

namespace Corvand::Visuals {

namespace Toolkit = Common::Toolkit;
using Common::ObjectRef;
using Engine::Collider3D;
using Engine::Mesh;
using Engine::SceneObject;

namespace {

/// Each step of a chain runs inside the one before it.
constexpr int MaxChainLength = 1000;

// These operations go through Combine and throw when either mesh is missing; for the others, a
// missing mesh just ends production early.
bool IsBoolean(ProceduralMesh::Operations operation) {
    using enum ProceduralMesh::Operations;
    return operation == OpUnion || operation == OpIntersection || operation == OpSubtract || operation == OpAdd;
}

/// Leaves `mesh` as it is when the object has none.
void TakeMeshOf(ObjectRef object, std::shared_ptr<Mesh>& mesh) {
    const auto* filter = object.GetComponent<Engine::MeshFilter>();
    if (filter && filter->Mesh) mesh = filter->Mesh;
}

void EnsureNormals(Mesh& mesh) {
    if (mesh.Normals().empty()) mesh.RecalculateNormals();
}

/// Without normals of its own, a mesh's share of a result could not be lit.
Carvex::Solid OperandSolid(Mesh mesh) {
    // The mesh was taken by value, so normals added here do not reach the caller's mesh.
    EnsureNormals(mesh);
    return ConvertMeshToSolid(mesh, 0);
}

template <class T>
T& ReuseOrAdd(Collider3D* existing, SceneObject& object) {
    // The cast gives null both for no collider and for one of another type. The latter stays on
    // the object until UpdateCollider destroys it.
    T* reused = dynamic_cast<T*>(existing);
    return reused ? *reused : object.AddComponent<T>();
}

}  // namespace

void ProceduralMesh::Describe(Engine::Fields<ProceduralMesh>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("Operation", &ProceduralMesh::Operation);
    fields.Add("Shape", &ProceduralMesh::Shape);
    fields.Add("IsProducingAtLoading", &ProceduralMesh::IsProducingAtLoading);
    fields.Add("Scale", &ProceduralMesh::Scale);
    fields.Add("LongitudeParts", &ProceduralMesh::LongitudeParts);
    fields.Add("LatitudeParts", &ProceduralMesh::LatitudeParts);
    fields.Add("DepthParts", &ProceduralMesh::DepthParts);
    fields.Add("RoundingParts", &ProceduralMesh::RoundingParts);
    fields.Add("RoundingScale", &ProceduralMesh::RoundingScale);
    fields.Add("RoundingType", &ProceduralMesh::RoundingType);
    fields.Add("BendingAngle", &ProceduralMesh::BendingAngle);
    fields.Add("DefaultMaterial", &ProceduralMesh::DefaultMaterial);
    fields.Add("UVIsLocal", &ProceduralMesh::UVIsLocal);
    fields.Add("UVTiling", &ProceduralMesh::UVTiling);
    fields.Add("UVOffset", &ProceduralMesh::UVOffset);
    fields.Add("UVAngle", &ProceduralMesh::UVAngle);
    fields.Add("UVMapping", &ProceduralMesh::UVMapping);
    fields.Add("ColliderShape", &ProceduralMesh::ColliderShape);
    fields.Add("ColliderMaterial", &ProceduralMesh::ColliderMaterial);
    fields.Add("SaveMeshPath", &ProceduralMesh::SaveMeshPath);
    fields.Add("SourceObject", &ProceduralMesh::SourceObject);
    fields.Add("SourceName", &ProceduralMesh::SourceName);
    fields.Add("OpSourceObject", &ProceduralMesh::OpSourceObject);
    fields.Add("OpSourceName", &ProceduralMesh::OpSourceName);
    fields.Add("OpSourceOffset", &ProceduralMesh::OpSourceOffset);
    fields.Add("OpSourceRotation", &ProceduralMesh::OpSourceRotation);
    fields.Add("OpSourceScale", &ProceduralMesh::OpSourceScale);
    fields.Add("ResultObject", &ProceduralMesh::ResultObject);
    fields.Add("ResultName", &ProceduralMesh::ResultName);
    fields.Add("IsResultTemporary", &ProceduralMesh::IsResultTemporary);
    fields.Add("IsResultRendererEndabled", &ProceduralMesh::IsResultRendererEndabled);
    fields.Add("Next", &ProceduralMesh::Next);
    fields.Add("MoreNexts", &ProceduralMesh::MoreNexts);
    fields.Add("ProceduralOrderIndex", &ProceduralMesh::ProceduralOrderIndex);
    fields.AddOperation("Process", &ProceduralMesh::Process);
    fields.AddOperation("CleanProcess", &ProceduralMesh::CleanProcess);
}

void ProceduralMesh::OnComponentIsLoading() {
    LoadableComponent::OnComponentIsLoading();
    if (IsProducingAtLoading) Process();
}

SceneObject* ProceduralMesh::Result() const {
    return mResultObject;
}

// What is set here is a fallback: FindSources prefers the step's own fields, and the mesh on the
// source object goes before `sourceMesh`.
void ProceduralMesh::SetSource(SceneObject* sourceObject, MeshPointer sourceMesh) {
    mSourceObject = sourceObject;
    mSourceMesh = std::move(sourceMesh);
}

void ProceduralMesh::ProcessChain(int stepsBefore) {
    // The flag is set only while this step is on the call stack. Two branches may therefore reach
    // the same step one after the other, but a step that leads back to itself throws.
    if (mIsProcessing) throw Engine::Error("ProceduralMesh::Process: The chain loops back to " + ToString(this));
    // This counts depth, not steps run, as the steps of one list share the same number. Depth 999
    // still runs and 1000 throws.
    if (stepsBefore >= MaxChainLength) {
        throw Engine::Error("ProceduralMesh::Process: The chain is too long at " + ToString(this));
    }
    const Engine::ScopedValue processing(mIsProcessing, true);

    FindSources();
    ProduceMesh();
    // Once found, the object is kept for later runs, so a changed ResultName has no effect until
    // CleanProcess has cleared it.
    if (!mResultObject) FindResultObject();
    // With nothing produced, the mesh already on the result object stands in, so that it can still
    // be saved and passed on.
    if (!mResultMesh) TakeMeshOf(mResultObject, mResultMesh);
    // Saving goes before showing because SaveMesh replaces mResultMesh with the stored asset,
    // which the filter, the collider and the following steps should then hold.
    if (mResultMesh && !SaveMeshPath.empty()) SaveMesh();
    // Runs without a mesh too, so a step can pose an object that shows nothing.
    PlaceResult();
    if (mResultMesh) ShowResult();
    UpdateCollider();
    ProcessFollowingSteps(stepsBefore + 1);
}

void ProceduralMesh::ProcessFollowingSteps(int stepsBefore) {
    for (ProceduralMesh* step : FollowingSteps()) {
        step->SetSource(mResultObject, mResultMesh);
        step->ProcessChain(stepsBefore);
        // The next step in the list is handed this mesh, though still with this step's own result
        // object. With A in Next and B in MoreNexts, B is handed A's mesh, and this step ends up
        // with B's.
        mResultMesh = step->mResultMesh;
    }
}

std::vector<ProceduralMesh*> ProceduralMesh::FollowingSteps() const {
    std::vector<ProceduralMesh*> steps{Next.Get()};
    steps.insert(steps.end(), MoreNexts.begin(), MoreNexts.end());
    // Empty handles are dropped, so callers can dereference what they get.
    std::erase(steps, nullptr);
    return steps;
}

void ProceduralMesh::CleanProcess() {
    std::vector<ProceduralMesh*> chain{this};
    // Goes by index because push_back below may reallocate the vector. A step enters the list
    // once, so a chain that loops, which ProcessChain refuses, still comes to an end here.
    for (size_t i = 0; i < chain.size(); ++i) {
        ProceduralMesh& step = *chain[i];
        // A ResultName equal to the step's own name can find the step's own object among its
        // parent's children; that one must survive.
        if (step.mIsResultObjectTemporary && step.Result() != &step.GetObject()) Toolkit::Destroy(step.Result());
        step.mResultMesh = nullptr;
        step.mResultObject = nullptr;
        step.mIsResultObjectTemporary = false;
        for (ProceduralMesh* following : step.FollowingSteps()) {
            if (std::ranges::find(chain, following) == chain.end()) chain.push_back(following);
        }
    }
}

void ProceduralMesh::FindSources() {
    mSourceObject = FindInput(SourceObject, SourceName, mSourceObject);
    // Only an unnamed source falls back to this object. A name that found nothing stays unresolved
    // rather than being replaced unnoticed.
    if (!mSourceObject && SourceName.empty()) mSourceObject = &GetObject();
    TakeMeshOf(mSourceObject, mSourceMesh);

    mOpSourceObject = FindInput(OpSourceObject, OpSourceName, mOpSourceObject);
    TakeMeshOf(mOpSourceObject, mOpSourceMesh);
}

// Without a name, the object itself is the input. With both, only the object's children are
// searched, and a miss gives null, not `previous`. With a name alone, the children of ResultObject
// come first, then those of this object's parent, and `previous` is the last resort.
SceneObject* ProceduralMesh::FindInput(SceneObject* object, const std::string& name, SceneObject* previous) const {
    if (name.empty()) return object ? object : previous;
    if (object) return FindChildUnderParent(object, name);
    for (const SceneObject* parent : {ResultObject.Get(), GetObject().Parent()}) {
        if (SceneObject* found = FindChildUnderParent(parent, name)) return found;
    }
    return previous;
}

SceneObject* ProceduralMesh::FindChildUnderParent(const SceneObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    // Looks at direct children only, and a later match replaces an earlier one: among children A,
    // B, B the second B is returned.
    SceneObject* last = nullptr;
    for (const Engine::Transform& child : parent->GetTransform().Children()) {
        if (child.GetObject().Name() == name) last = &child.GetObject();
    }
    return last;
}

ProceduralMesh::MeshPointer ProceduralMesh::CreateMesh() const {
    const std::optional<ShapeGeometry> shape = ShapeBuilder(*this, GetTransform().LocalToWorld()).Create();
    // No shape is an ordinary outcome; ProduceMesh then turns to the source mesh.
    if (!shape) return nullptr;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(GetObject().Name() + "-mesh");
    mesh->SetVertices(shape->Vertices);
    mesh->SetNormals(shape->Normals);
    mesh->SetUVs(shape->UVs);
    mesh->SetTriangles(shape->Triangles);
    return mesh;
}

void ProceduralMesh::ProduceMesh() {
    MeshPointer mesh = CreateMesh();
    // A copy, since Bend and MapPlanar change the mesh in place and the source object may still be
    // showing the original.
    if (!mesh && mSourceMesh) mesh = std::make_shared<Mesh>(*mSourceMesh);
    if (!mesh && IsBoolean(Operation)) {
        throw Engine::Error("No source for this process:" + ToString(this) +
                            ", source object:" + ToString(mSourceObject));
    }
    // A result from an earlier run stays in mResultMesh here.
    if (!mesh) return;

    if (Operation == Operations::Bending) Bend(*mesh);
    if (Operation == Operations::UVOnly && UVMapping != UVMappings::Shape) MapPlanar(*mesh);
    mResultMesh = mesh;
    if (IsBoolean(Operation)) mResultMesh = Combine(*mesh);
}

void ProceduralMesh::Bend(Mesh& mesh) const {
    // Bending works on normals along with the vertices, so they must exist first.
    EnsureNormals(mesh);
    std::vector<Engine::Vec3> vertices = mesh.Vertices(), normals = mesh.Normals();
    ShapeBuilder(*this).ApplyBending(vertices, normals);
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
}

void ProceduralMesh::MapPlanar(Mesh& mesh) const {
    std::vector<Engine::Vec2> uvs(mesh.Vertices().size());
    ShapeBuilder(*this, GetTransform().LocalToWorld()).ApplyUV(mesh.Vertices(), uvs);
    mesh.SetUVs(uvs);
}

ProceduralMesh::MeshPointer ProceduralMesh::Combine(const Mesh& mesh) const {
    if (!mOpSourceMesh) {
        throw Engine::Error("No operand source for this process:" + ToString(this) +
                            ", op object:" + ToString(mOpSourceObject));
    }
    const Engine::Mat4 identity(1);
    const Engine::Mat4 toSource = mSourceObject ? mSourceObject->GetTransform().WorldToLocal() : identity;
    const Engine::Mat4 toWorld = mOpSourceObject ? mOpSourceObject->GetTransform().LocalToWorld() : identity;
    const Carvex::Solid source = OperandSolid(mesh);
    Carvex::Solid operand = OperandSolid(*mOpSourceMesh);
    // Read from right to left: the operand's own offset, rotation and scale, then its object's way
    // to the world, then the way into the source's space, in which the result is built. With the
    // source at x = 5, the operand at x = 7, an offset of 1 and no rotation or scaling, the
    // operand's origin lands at 1 + 7 - 5 = 3. A missing object counts as standing at the world's
    // origin.
    PlaceSolid(operand, toSource * toWorld * Toolkit::TSR(OpSourceOffset, OpSourceRotation, OpSourceScale));

    if (Operation == Operations::OpAdd) {
        return ConvertSolidToMesh(Carvex::BooleanModeller::ComposeSolidByMerge(source, operand));
    }
    Carvex::BooleanModeller modeller(source, operand);
    if (Operation == Operations::OpUnion) return ConvertSolidToMesh(modeller.getUnion());
    if (Operation == Operations::OpIntersection) return ConvertSolidToMesh(modeller.getIntersection());
    // Only OpSubtract gets this far: ProduceMesh calls Combine for the boolean operations alone,
    // and the other three have returned.
    return ConvertSolidToMesh(modeller.getDifference());
}

void ProceduralMesh::SaveMesh() {
    std::string path = SaveMeshPath;
    // A trailing slash means a folder, and the file name is added: `Meshes/` with the ResultName
    // `Wall` gives `Meshes/Wall.asset`. Without a ResultName the name holds a random number, so
    // repeated runs can write different files.
    if (path.ends_with('/') || path.ends_with('\\')) {
        path += ResultName.empty() ? fmt::format("Mesh{}", Engine::Device::Current().Random().Range(0, 1'000'000))
                                   : ResultName;
    }
    if (!path.ends_with(".asset")) path += ".asset";
    mResultMesh = Toolkit::CreateOrReplaceAsset(mResultMesh, path);
    if (!mResultMesh) throw Engine::Error("Mesh was not saved! The path was:" + path);
}

void ProceduralMesh::FindResultObject() {
    // Follows from the fields alone, whether the object is found below or created. An unnamed
    // result is never temporary.
    mIsResultObjectTemporary = IsResultTemporary && !ResultName.empty();
    if (ResultName.empty()) {
        mResultObject = ResultObject ? ResultObject.Get() : &GetObject();
        return;
    }
    // With a name, ResultObject is the parent to search and no longer the result itself. Without
    // it the result becomes a sibling of this object, or gets no parent if this object has none.
    SceneObject* parent = ResultObject ? ResultObject.Get() : GetObject().Parent();
    mResultObject = FindChildUnderParent(parent, ResultName);
    if (!mResultObject)
        mResultObject = &GetScene().CreateObject(ResultName, parent ? &parent->GetTransform() : nullptr);
}

void ProceduralMesh::PlaceResult() const {
    Engine::Transform& result = mResultObject->GetTransform();
    if (Operation == Operations::Shape || Operation == Operations::Transforming) {
        // For these two operations the OpSource fields are the result's local pose, not the
        // placing of an operand as in Combine.
        result.SetLocalPosition(OpSourceOffset);
        result.SetLocalEulerAngles(OpSourceRotation);
        result.SetLocalScale(OpSourceScale);
    } else if (mSourceObject && mSourceObject != mResultObject) {
        // The mesh is in the source's space, so the result takes over the source's pose to appear
        // in the same place. Position and rotation are copied as world values, the scale as a
        // local one.
        const Engine::Transform& source = mSourceObject->GetTransform();
        result.SetPosition(source.Position());
        result.SetRotation(source.Rotation());
        result.SetLocalScale(source.LocalScale());
    }
}

void ProceduralMesh::ShowResult() const {
    mResultObject->GetOrAddComponent<Engine::MeshFilter>().Mesh = mResultMesh;

    const auto* sourceRenderer = ObjectRef(mSourceObject).GetComponent<Engine::MeshRenderer>();
    // DefaultMaterial wins, then the source's material. With neither this is null, and the
    // result's renderer keeps what it has.
    const auto material = DefaultMaterial || !sourceRenderer ? DefaultMaterial : sourceRenderer->Material();
    auto& renderer = mResultObject->GetOrAddComponent<Engine::MeshRenderer>();
    if (material) renderer.SetMaterial(material);
    renderer.SetEnabled(IsResultRendererEndabled);
}

void ProceduralMesh::UpdateCollider() const {
    Collider3D* existing = mResultObject->GetComponent<Collider3D>();
    std::shared_ptr<Engine::PhysicsMaterial> material = ColliderMaterial;
    // The first material found counts: ColliderMaterial, then the source's, then that of the
    // existing collider, which has to be read before the collider is destroyed below.
    for (const Collider3D* donor : {ObjectRef(mSourceObject).GetComponent<Collider3D>(), existing}) {
        if (!material && donor) material = donor->Material;
    }

    Collider3D* chosen = ChooseCollider(existing);
    if (chosen) chosen->Material = material;
    // Also reached when no collider is chosen, which is how an old one is removed.
    if (existing && existing != chosen) GetScene().Destroy(*existing);
}

Collider3D* ProceduralMesh::ChooseCollider(Collider3D* existing) const {
    switch (ColliderShape) {
        case ColliderShapes::Box: {
            auto& box = ReuseOrAdd<Engine::BoxCollider3D>(existing, *mResultObject);
            box.Size = Scale;
            return &box;
        }
        case ColliderShapes::Sphere: {
            auto& sphere = ReuseOrAdd<Engine::SphereCollider3D>(existing, *mResultObject);
            // Scale.x is the diameter, so 3 gives a radius of 1.5; y and z play no part.
            sphere.Radius = Scale.x / 2;
            return &sphere;
        }
        case ColliderShapes::Mesh:
        case ColliderShapes::ConvexMesh: {
            auto& collider = ReuseOrAdd<Engine::MeshCollider3D>(existing, *mResultObject);
            // This is the mesh before the following steps run; what they make of it does not come
            // back to this collider.
            collider.Mesh = mResultMesh;
            collider.IsConvex = ColliderShape == ColliderShapes::ConvexMesh;
            return &collider;
        }
        default: return nullptr;
    }
}

}  // namespace Corvand::Visuals
