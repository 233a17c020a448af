/*
 * Turns a cell's inputs into a placed object with a mesh, colliders, a body and a tap trigger.
 * RefreshIt compares the inputs and the definition with those of the last rebuild and, on a
 * difference, runs the private steps in a fixed order: find the components already there, place
 * the cell, build the mesh, then make and set up the physics. The definition decides shapes and
 * component types, while this class drops what no longer fits. The size returned by BuildMesh ties
 * the colliders to the mesh.
 */
#include "crushing_game/Common/ProtoGridMesh.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "crushing_game/Common/BoxShaping.h"
#include "engine/Core/Log.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Physics3D.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Hierarchy.h"

namespace Corvand::Common {

using namespace Engine;

void ProtoGridMesh::RefreshIt() {
    if (!Definition) return;
    const ProtoGridMeshInputs& inputs = *this;
    // Edits inside the definition, such as to its Materials, go unnoticed here until VersionID
    // changes.
    if (mDefinition == Definition && DefinitionVersionID == Definition->VersionID && inputs == mBuiltInputs) return;

    mBuiltInputs = inputs;
    mDefinition = Definition;
    DefinitionVersionID = Definition->VersionID;

    // The order matters: LoadIt clears the material that ChooseMaterial fills in, BuildMesh may
    // make or destroy the renderer that ChooseMaterial uses, and the Configure steps need the
    // components that BuildPhysics leaves.
    LoadIt();
    Place();
    const Vec3 size = BuildMesh(Definition->Step * Vec3(GridWidth, GridHeight, SizeZ) * Scale);
    ChooseMaterial();
    BuildPhysics(size);
    ConfigureColliders();
    ConfigureBodies();
}

// The inputs stay as they were, so RefreshIt does not bring the body back until something changes;
// a rebuild with a positive PhysicsMass can then add one again.
void ProtoGridMesh::DestroyBody() {
    PhysicsBody = Toolkit::DestroyComponent(PhysicsBody);
    PhysicsBody2D = Toolkit::DestroyComponent(PhysicsBody2D);
}

void ProtoGridMesh::LoadIt() {
    const SceneObject& object = GetObject();
    Filter = object.GetComponent<MeshFilter>();
    Renderer = object.GetComponent<MeshRenderer>();
    PhysicsCollider = object.GetComponent<Collider3D>();
    PhysicsCollider2D = object.GetComponent<Collider2D>();
    PhysicsBody = object.GetComponent<Body3D>();
    PhysicsBody2D = object.GetComponent<Body2D>();
    // Sought among the children, because the trigger sits on a child object of its own, apart from
    // the physics collider.
    InteractionCollider = Toolkit::GetDirectChild<Collider3D>(object, true);
    MaterialDefinition.reset();
    PolygonCollider2DPoints.clear();
}

void ProtoGridMesh::Place() {
    // Grid coordinates count half steps, while widths count whole ones: two cells of GridWidth 1
    // and equal Scale stand edge to edge when their GridX differ by 2.
    const Vec3 steps((OffsetX + GridX) * 0.5f, GridY * 0.5f, OffsetZ);
    const Vec3 jitter(0, 0, RandomOffsetZ * BoxShaping::DepthJitter(GridX, GridY));
    GetTransform().SetLocalPosition((Definition->Step * steps + jitter) * Scale +
                                    Definition->GetTransform().LocalPosition());
}

void ProtoGridMesh::ChooseMaterial() {
    const auto entry = std::ranges::find(Definition->Materials, Material, &ProtoGridMeshDefinition_Material::Name);
    // Without a match MaterialDefinition stays empty and the renderer keeps its material; of
    // entries with the same name the first is used.
    if (entry == Definition->Materials.end()) return;

    MaterialDefinition = *entry;
    if (Renderer && entry->MeshMaterial) Renderer->SetMaterial(entry->MeshMaterial);
}

void ProtoGridMesh::OnBake() {
    RefreshIt();
    // A name that matches no entry still turns physics on, so a misspelt one would otherwise pass unseen. Said once,
    // when the file is read, and not again for each copy.
    if (Definition && !Material.empty() && !MaterialDefinition) WarnOfUnknownMaterial();
}

void ProtoGridMesh::WarnOfUnknownMaterial() const {
    std::vector<std::string_view> names;
    for (const ProtoGridMeshDefinition_Material& entry : Definition->Materials) names.push_back(entry.Name);
    const std::string& file = GetObject().GetScene().BakingFileName();
    Log::Warning(fmt::format("{}{}: ProtoGridMesh has no material '{}' in {}; it has {}",
                             file.empty() ? "" : file + ": ", GetObject().Path(), Material,
                             Definition->GetObject().Path(),
                             names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "))));
}

Vec3 ProtoGridMesh::BuildMesh(const Vec3& size) {
    if (!IsMeshOn) {
        Renderer = Toolkit::DestroyComponent(Renderer);
        Filter = Toolkit::DestroyComponent(Filter);
        return size;
    }

    const std::shared_ptr<Mesh> source = Definition->OnGettingMeshSource(this);
    // The transform carries the size here, so the colliders are sized in a space that it scales:
    // for a cell of 2 x 1 x 1 the scale is (2, 1, 1) and a collider of size 1 covers it. Returning
    // the full size would apply it twice.
    if (!source || !Definition->OnCheckingIfVerticesModified(this)) {
        GetTransform().SetLocalScale(size);
        return Vec3(1);
    }

    GetTransform().SetLocalScale(Vec3(1));
    Filter = Toolkit::AddOneComponent<MeshFilter>(this);
    Renderer = Toolkit::AddOneComponent<MeshRenderer>(this);
    BoxShaping::Reshape(MeshGenerated, MeshBaseName(), *source,
                        [&](const Vec3& vertex) { return Definition->OnGettingVertexAndEdge(this, vertex, size); });
    Filter->Mesh = MeshGenerated;
    return size;
}

std::string ProtoGridMesh::MeshBaseName() const {
    std::string name = GetObject().Name() + '-' + Type;
    const SceneObject* ancestor = GetObject().Parent();
    // With a level of 2, a cell 'A' of type MeshCube under 'Row' in 'Wall' is named
    // 'A-MeshCube-Row-Wall'; fewer ancestors give a shorter name.
    for (int level = 0; ancestor && level < Definition->MeshNamingParentLevel; ++level, ancestor = ancestor->Parent()) {
        name += '-' + ancestor->Name();
    }
    return name;
}

void ProtoGridMesh::BuildPhysics(const Vec3& size) {
    using Targets = ProtoGridMeshDefinition::OnGettingPhysicsType_Targets;

    // Asked for first, since the default OnGettingPhysicsType picks a box or a polygon by whether
    // these points are empty.
    PolygonCollider2DPoints = Definition->OnGettingPolygonCollider2DPoints(this, size);
    // Given a material name, PhysicsMass picks the case: below 0 there is no physics, at 0
    // colliders without a body, above 0 both.
    const bool isPhysicsOn = PhysicsMass >= 0 && !Material.empty();
    const bool isGravityOn = isPhysicsOn && PhysicsMass > 0;

    // Types are compared exactly, so a collider of another shape counts as unwanted, as does any
    // component where the definition wants none. It has to go before OnCreatingPhysics, which
    // would add the new one beside it.
    const auto isUnwanted = [&](const Component* existing, Targets target, bool is2D) {
        const ComponentType* wanted = Definition->OnGettingPhysicsType(this, target, is2D, isPhysicsOn, isGravityOn);
        return existing && &existing->GetType() != wanted;
    };
    const auto dropIfUnwanted = [&](auto& component, Targets target, bool is2D) {
        if (isUnwanted(component, target, is2D)) component = Toolkit::DestroyComponent(component);
    };
    dropIfUnwanted(PhysicsCollider, Targets::PhysicsCollider, false);
    dropIfUnwanted(PhysicsCollider2D, Targets::PhysicsCollider, true);
    dropIfUnwanted(PhysicsBody, Targets::Rigidbody, false);
    dropIfUnwanted(PhysicsBody2D, Targets::Rigidbody, true);
    if (isUnwanted(InteractionCollider, Targets::InteractionCollider, Definition->IsPhysics2D)) {
        InteractionCollider = Toolkit::Destroy(InteractionCollider);
    }

    Definition->OnCreatingPhysics(this, isPhysicsOn, isGravityOn, size);
}

void ProtoGridMesh::ConfigureColliders() {
    const LayerTable& layers = GetScene().Layers();
    if (PhysicsCollider || PhysicsCollider2D) {
        const bool hasOwnLayer = MaterialDefinition && !MaterialDefinition->PhysicsLayer.empty();
        GetObject().SetLayer(layers.Get(hasOwnLayer ? MaterialDefinition->PhysicsLayer : Definition->PhysicsLayer));
    }
    if (PhysicsCollider) {
        if (MaterialDefinition) PhysicsCollider->Material = MaterialDefinition->PhysicsMaterial;
        PhysicsCollider->IsTrigger = IsTriggerCollider;
    }
    if (PhysicsCollider2D) {
        if (MaterialDefinition && !PhysicsBody) PhysicsCollider2D->Material = MaterialDefinition->PhysicsMaterial2D;
        PhysicsCollider2D->IsTrigger = IsTriggerCollider;
    }
    if (InteractionCollider) InteractionCollider->GetObject().SetLayer(layers.Get(Definition->InteractionLayer));
}

void ProtoGridMesh::ConfigureBodies() {
    for (Body* body : std::initializer_list<Body*>{PhysicsBody.Get(), PhysicsBody2D.Get()}) {
        if (!body) continue;
        // Set at every rebuild, also on a body that was already there, so that a changed mass
        // takes effect.
        body->Mass = PhysicsMass;
        body->MoveAllowance = Definition->PhysicsMoveAllowance;
        body->RotationAllowance = Definition->PhysicsRotationAllowance;
    }
    if (PhysicsBody2D && MaterialDefinition) PhysicsBody2D->Material = MaterialDefinition->PhysicsMaterial2D;
}

// The component handles are not listed, as LoadIt finds them again; nor are mDefinition and
// mBuiltInputs, which only tell RefreshIt what was last built.
void ProtoGridMesh::Describe(Fields<ProtoGridMesh>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("Definition", &ProtoGridMesh::Definition);
    fields.Add("DefinitionVersionID", &ProtoGridMesh::DefinitionVersionID);
    fields.Add("Type", &ProtoGridMesh::Type);
    fields.Add("GridX", &ProtoGridMesh::GridX);
    fields.Add("GridY", &ProtoGridMesh::GridY);
    fields.Add("GridWidth", &ProtoGridMesh::GridWidth);
    fields.Add("GridHeight", &ProtoGridMesh::GridHeight);
    fields.Add("OffsetX", &ProtoGridMesh::OffsetX);
    fields.Add("OffsetZ", &ProtoGridMesh::OffsetZ);
    fields.Add("RandomOffsetZ", &ProtoGridMesh::RandomOffsetZ);
    fields.Add("SizeZ", &ProtoGridMesh::SizeZ);
    fields.Add("Edge", &ProtoGridMesh::Edge);
    fields.Add("Scale", &ProtoGridMesh::Scale);
    fields.Add("ScaleTopLeft", &ProtoGridMesh::ScaleTopLeft);
    fields.Add("ScaleBottomLeft", &ProtoGridMesh::ScaleBottomLeft);
    fields.Add("ScaleTopRight", &ProtoGridMesh::ScaleTopRight);
    fields.Add("ScaleBottomRight", &ProtoGridMesh::ScaleBottomRight);
    fields.Add("ScaleLeftZ", &ProtoGridMesh::ScaleLeftZ);
    fields.Add("ScaleRightZ", &ProtoGridMesh::ScaleRightZ);
    fields.Add("Material", &ProtoGridMesh::Material);
    fields.Add("IsMeshOn", &ProtoGridMesh::IsMeshOn);
    fields.Add("PhysicsMass", &ProtoGridMesh::PhysicsMass);
    fields.Add("IsColliderOn", &ProtoGridMesh::IsColliderOn);
    fields.Add("IsTriggerCollider", &ProtoGridMesh::IsTriggerCollider);
    fields.Add("IsInteractionOn", &ProtoGridMesh::IsInteractionOn);
    fields.Add("MeshGenerated", &ProtoGridMesh::MeshGenerated);
}

}  // namespace Corvand::Common
