/*
 * Decides, for each cell type, which mesh a cell starts from, how its vertices move and which
 * colliders and bodies it gets. ProtoGridMesh asks during a rebuild: source and vertices first,
 * then the polygon corners, then the wanted component types, and last OnCreatingPhysics to add and
 * size what is missing. The vertices and the polygon corners are worked out apart from the same
 * half extent and corner factors, so a change to one calculation has to be made in the other. An
 * unknown type gets no source and no physics.
 */
#include "crushing_game/Common/ProtoGridMeshDefinition.h"

#include "crushing_game/Common/BoxShaping.h"
#include "crushing_game/Common/ProtoGridMesh.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Physics3D.h"
#include "engine/Rendering/Material.h"
#include "framework/Common/Toolkit/Hierarchy.h"

namespace Corvand::Common {
namespace {

using namespace Engine;
using Definition = ProtoGridMeshDefinition;

bool IsShapedBox(const ProtoGridMesh& cell) {
    return cell.Type == Definition::MeshCube_Type || cell.Type == Definition::EdgeCube_Type;
}

bool IsRound(const ProtoGridMesh& cell) {
    return cell.Type == Definition::Sphere_Type;
}

bool HasKnownType(const ProtoGridMesh& cell) {
    return IsShapedBox(cell) || IsRound(cell) || cell.Type == Definition::Cube_Type;
}

// A stored value equal to ScaleOneValue gives factor 1. The cast comes first because an integer
// division would drop the fraction.
float FromTenths(int tenths) {
    return static_cast<float>(tenths) / ProtoGridMesh::ScaleOneValue;
}

float CornerFactor(const ProtoGridMesh& cell, bool isLeft, bool isTop) {
    if (isLeft) return FromTenths(isTop ? cell.ScaleTopLeft : cell.ScaleBottomLeft);
    return FromTenths(isTop ? cell.ScaleTopRight : cell.ScaleBottomRight);
}

// Reads the corners kept in the cell, so they must be up to date before a type is asked for;
// BuildPhysics sees to that.
const ComponentType& Collider2DTypeOf(const ProtoGridMesh& cell) {
    if (IsRound(cell)) return ComponentType::Of<CircleCollider2D>();
    return cell.PolygonCollider2DPoints.empty() ? ComponentType::Of<BoxCollider2D>()
                                                : ComponentType::Of<PolygonCollider2D>();
}

// The corner factors have no say in 3D: a shaped box gets a plain box collider.
const ComponentType& Collider3DTypeOf(const ProtoGridMesh& cell) {
    return IsRound(cell) ? ComponentType::Of<SphereCollider3D>() : ComponentType::Of<BoxCollider3D>();
}

template <class T>
bool IsOfType(const Handle<T>& component, const ComponentType& type) {
    return component && &component->GetType() == &type;
}

// A null collider is passed over, since dynamic_cast of null gives null. A circle's radius comes
// from the width alone (1 gives 0.5), and a polygon takes its corners as they are, not the size.
void Fit(Collider2D* collider, const Vec3& size, const std::vector<Vec2>& corners) {
    if (collider) collider->Offset = {};
    if (auto* box = dynamic_cast<BoxCollider2D*>(collider)) box->Size = Vec2(size);
    if (auto* circle = dynamic_cast<CircleCollider2D*>(collider)) circle->Radius = size.x * 0.5f;
    if (auto* polygon = dynamic_cast<PolygonCollider2D*>(collider)) polygon->SetPaths({corners});
}

void Fit(Collider3D* collider, const Vec3& size) {
    if (auto* box = dynamic_cast<BoxCollider3D*>(collider)) {
        box->Center = {};
        box->Size = size;
    } else if (auto* sphere = dynamic_cast<SphereCollider3D*>(collider)) {
        sphere->Center = {};
        sphere->Radius = size.x * 0.5f;
    }
}

void CreatePhysics2D(ProtoGridMesh& cell, bool isGravityOn, const Vec3& colliderSize) {
    const ComponentType& type = Collider2DTypeOf(cell);
    if (cell.IsColliderOn && !IsOfType(cell.PhysicsCollider2D, type)) {
        // The cast holds because Collider2DTypeOf names only 2D collider classes; this must stay
        // so when a shape is added.
        cell.PhysicsCollider2D = static_cast<Collider2D*>(&cell.GetObject().AddComponent(type));
    }
    Fit(cell.PhysicsCollider2D.Get(), colliderSize, cell.PolygonCollider2DPoints);
    if (isGravityOn && !cell.PhysicsBody2D) cell.PhysicsBody2D = &cell.GetObject().AddComponent<Body2D>();
}

void CreatePhysics3D(ProtoGridMesh& cell, bool isGravityOn, const Vec3& colliderSize) {
    const ComponentType& type = Collider3DTypeOf(cell);
    if (cell.IsColliderOn && !IsOfType(cell.PhysicsCollider, type)) {
        cell.PhysicsCollider = static_cast<Collider3D*>(&cell.GetObject().AddComponent(type));
    }
    Fit(cell.PhysicsCollider.Get(), colliderSize);
    if (isGravityOn && !cell.PhysicsBody) cell.PhysicsBody = &cell.GetObject().AddComponent<Body3D>();
}

// The trigger is a 3D collider even where physics is 2D, and sits on a child object so that it can
// have its own layer.
void CreateTapTrigger(ProtoGridMesh& cell, const Vec3& colliderSize) {
    const ComponentType& type = Collider3DTypeOf(cell);
    if (!IsOfType(cell.InteractionCollider, type)) {
        cell.InteractionCollider =
            static_cast<Collider3D*>(&Toolkit::CreateObject("interaction", cell)->AddComponent(type));
    }
    cell.InteractionCollider->IsTrigger = true;
    Fit(cell.InteractionCollider.Get(), colliderSize);
}

}  // namespace

void ProtoGridMeshDefinition_Material::Describe(Fields<ProtoGridMeshDefinition_Material>& fields) {
    using Entry = ProtoGridMeshDefinition_Material;
    fields.Add("Name", &Entry::Name);
    fields.Add("MeshMaterial", &Entry::MeshMaterial);
    fields.Add("PhysicsMaterial", &Entry::PhysicsMaterial);
    fields.Add("PhysicsMaterial2D", &Entry::PhysicsMaterial2D);
    fields.Add("PhysicsLayer", &Entry::PhysicsLayer);
}

std::shared_ptr<Mesh> ProtoGridMeshDefinition::OnGettingMeshSource(const ProtoGridMesh* cell) const {
    if (!cell) return nullptr;
    if (cell->Type == Cube_Type) return Cube_Source;
    if (cell->Type == MeshCube_Type) return MeshCube_Source;
    // A sphere gets no source, which sends BuildMesh down the path that only sets the scale.
    return cell->Type == EdgeCube_Type ? EdgeCube_Source : nullptr;
}

bool ProtoGridMeshDefinition::OnCheckingIfVerticesModified(const ProtoGridMesh* cell) const {
    return cell && IsShapedBox(*cell);
}

Vec3 ProtoGridMeshDefinition::OnGettingVertexAndEdge(const ProtoGridMesh* cell, const Vec3& vertex,
                                                     const Vec3& size) const {
    if (!cell || !IsShapedBox(*cell)) return vertex;

    const float half = HalfExtentOf(*cell);
    const float band = cell->Type == EdgeCube_Type ? EdgeCube_EdgeSize : 0;
    // The inset is not multiplied by the cell's size, so the bevel keeps its width on a larger
    // cell; a MeshCube has band 0 and so no bevel. The cap keeps a large Edge from insetting by
    // more than the half extent.
    const float inset = std::min(half, band * cell->Edge);
    const Vec3 corner = BoxShaping::SidesOf(vertex) * half;
    const bool isLeft = corner.x < 0;
    const Vec3 stretch(1, CornerFactor(*cell, isLeft, corner.y > 0),
                       FromTenths(isLeft ? cell->ScaleLeftZ : cell->ScaleRightZ));
    // With half 0.5 and size (2, 1, 1), the corner (0.5, 0.5, 0.5) becomes (1, 0.5, 0.5) before
    // the bevel; a top right factor of 0.5 lowers its y to 0.25. For a band of 0.05 the limit
    // given to BevelDirections is 0.475.
    return BoxShaping::BevelDirections(vertex, half - band / 2) * inset + corner * size * stretch;
}

std::vector<Vec2> ProtoGridMeshDefinition::OnGettingPolygonCollider2DPoints(const ProtoGridMesh* cell,
                                                                            const Vec3& size) const {
    if (!cell || !IsShapedBox(*cell)) return {};
    const Vec4 heights(CornerFactor(*cell, true, true), CornerFactor(*cell, false, true),
                       CornerFactor(*cell, false, false), CornerFactor(*cell, true, false));
    // The exact comparison works, as a value divided by itself is exactly 1.
    if (heights == Vec4(1)) return {};

    const Vec2 half = Vec2(size) * HalfExtentOf(*cell);
    // Clockwise from the top left, in the order of the heights. For size (1, 1) and half extent
    // 0.5, a top left factor of 0.5 puts that corner at (-0.5, 0.25).
    return {{-half.x, half.y * heights[0]},
            {half.x, half.y * heights[1]},
            {half.x, -half.y * heights[2]},
            {-half.x, -half.y * heights[3]}};
}

const ComponentType* ProtoGridMeshDefinition::OnGettingPhysicsType(const ProtoGridMesh* cell,
                                                                   OnGettingPhysicsType_Targets target, bool is2D,
                                                                   bool isPhysicsOn, bool isGravityOn) const {
    if (!cell || !HasKnownType(*cell)) return nullptr;
    // Answered before the physics checks, so a cell can be tapped without having physics.
    if (target == OnGettingPhysicsType_Targets::InteractionCollider) {
        return cell->IsInteractionOn ? &Collider3DTypeOf(*cell) : nullptr;
    }

    // Null for the dimension not in use makes BuildPhysics drop what is left of it after
    // IsPhysics2D changes.
    if (!isPhysicsOn || is2D != IsPhysics2D) return nullptr;
    if (target == OnGettingPhysicsType_Targets::Rigidbody) {
        if (!isGravityOn) return nullptr;
        return is2D ? &ComponentType::Of<Body2D>() : &ComponentType::Of<Body3D>();
    }
    if (!cell->IsColliderOn) return nullptr;
    return is2D ? &Collider2DTypeOf(*cell) : &Collider3DTypeOf(*cell);
}

void ProtoGridMeshDefinition::OnCreatingPhysics(ProtoGridMesh* cell, bool isPhysicsOn, bool isGravityOn,
                                                const Vec3& size) const {
    if (!cell || !HasKnownType(*cell)) return;

    // The offset is added in the cell's own space, so the transform's scale acts on it as well.
    const Vec3 colliderSize = size + PhysicsSizeOffset;
    if (isPhysicsOn) (IsPhysics2D ? CreatePhysics2D : CreatePhysics3D)(*cell, isGravityOn, colliderSize);
    if (cell->IsInteractionOn) CreateTapTrigger(*cell, colliderSize);
}

// Any type but EdgeCube gets MeshCube_Size; both callers let only shaped boxes through.
float ProtoGridMeshDefinition::HalfExtentOf(const ProtoGridMesh& cell) const {
    return cell.Type == EdgeCube_Type ? EdgeCube_Size : MeshCube_Size;
}

void ProtoGridMeshDefinition::Describe(Fields<ProtoGridMeshDefinition>& fields) {
    fields.Inherit<GridMeshDefinition>();
    // Nothing in this class raises it when another field changes; whoever edits a definition must
    // do so for its cells to notice.
    fields.Add("VersionID", &Definition::VersionID);
    fields.Add("Materials", &Definition::Materials);
    fields.Add("MeshNamingParentLevel", &Definition::MeshNamingParentLevel);
    fields.Add("IsPhysics2D", &Definition::IsPhysics2D);
    fields.Add("PhysicsLayer", &Definition::PhysicsLayer);
    fields.Add("InteractionLayer", &Definition::InteractionLayer);
    fields.Add("PhysicsMoveAllowance", &Definition::PhysicsMoveAllowance);
    fields.Add("PhysicsRotationAllowance", &Definition::PhysicsRotationAllowance);
    fields.Add("Cube_Source", &Definition::Cube_Source);
    fields.Add("MeshCube_Source", &Definition::MeshCube_Source);
    fields.Add("MeshCube_Size", &Definition::MeshCube_Size);
    fields.Add("EdgeCube_Source", &Definition::EdgeCube_Source);
    fields.Add("EdgeCube_Size", &Definition::EdgeCube_Size);
    fields.Add("EdgeCube_EdgeSize", &Definition::EdgeCube_EdgeSize);
}

}  // namespace Corvand::Common
