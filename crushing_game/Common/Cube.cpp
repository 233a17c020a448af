/*
 * Turns grid settings into a placed, bevelled box and removes that box when it is clicked.
 * RefreshIt compares the settings with those of the last build, then sets the position, the
 * collider sizes and the mesh, all from the same step. OnFrame handles the click by a ray into the
 * 3D physics, so picking depends on a 3D collider.
 */
#include "crushing_game/Common/Cube.h"

#include "crushing_game/Common/BoxShaping.h"
#include "engine/Device/Device.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Physics3D.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Scene/Scene.h"

using namespace Engine;
namespace BoxShaping = Corvand::Common::BoxShaping;

void Cube::RefreshIt() {
    const std::tuple inputs(GridX, GridY, GridWidth, GridHeight, RandomOffsetZ, SizeZ, Edge);
    // The inputs are recorded only past this check, so a cube refreshed without a source is still
    // built once it has one.
    if (!MeshSource || mBuiltInputs == inputs) return;
    mBuiltInputs = inputs;

    // Half steps let odd and even widths share grid lines: GridX 1 gives 0.25, and a width of 1
    // then spans 0 to 0.5.
    const Vec2 place = Vec2(GridX, GridY) * 0.5f * Vec2(GridStep);
    GetTransform().SetLocalPosition(Vec3(place, RandomOffsetZ * BoxShaping::DepthJitter(GridX, GridY)) + GridOffset);

    const Vec3 size = GridStep * Vec3(GridWidth, GridHeight, SizeZ);
    FitColliders(size + GridPhysicSizeOffset);
    BuildMesh(size);
}

void Cube::FitColliders(const Vec3& size) {
    if (auto* flat = GetObject().GetComponent<BoxCollider2D>()) flat->Size = Vec2(size);
    if (auto* solid = GetObject().GetComponentInTree<BoxCollider3D>()) solid->Size = size;
}

void Cube::BuildMesh(const Vec3& size) {
    constexpr float BevelLimit = 0.475f;  // Halfway across the source's bevel.

    BoxShaping::Reshape(MeshGenerated, GetObject().Name(), *MeshSource, [&](const Vec3& vertex) {
        // A source coordinate only selects a side and whether to step inwards, so the bevel keeps
        // its width at any size. With size 1 and Edge 0.1, x = 0.5 goes to 0.5 and x = 0.45 to
        // 0.4.
        return size * BoxShaping::SidesOf(vertex) * 0.5f + BoxShaping::BevelDirections(vertex, BevelLimit) * Edge;
    });
    // Assigned after Reshape, which may have put a new mesh into MeshGenerated.
    if (auto* filter = GetObject().GetComponent<MeshFilter>()) filter->Mesh = MeshGenerated;
}

void Cube::OnFrame(float) {
    const Input& input = Device::Current().Input();
    const Camera* camera = input.Button(0).WentDown ? Camera::Main() : nullptr;
    if (!camera) return;

    const Ray ray = camera->ScreenPointToRay(input.PointerPosition());
    const std::optional<RayHit> hit =
        GetScene().System<Physics3D>().Raycast(ray, ~LayerMask::Of(LayerTable::Unpickable));
    if (!hit) return;

    const SceneObject& clicked = hit->Collider->GetObject();
    // FitColliders also accepts a 3D collider further down the tree, so a hit on a direct child
    // counts as a hit on the cube.
    if (&clicked == &GetObject() || clicked.Parent() == &GetObject()) GetScene().Destroy(GetObject());
}

void Cube::Describe(Fields<Cube>& fields) {
    fields.Add("GridX", &Cube::GridX);
    fields.Add("GridY", &Cube::GridY);
    fields.Add("GridWidth", &Cube::GridWidth);
    fields.Add("GridHeight", &Cube::GridHeight);
    fields.Add("RandomOffsetZ", &Cube::RandomOffsetZ);
    fields.Add("SizeZ", &Cube::SizeZ);
    fields.Add("Edge", &Cube::Edge);
    fields.Add("MeshSource", &Cube::MeshSource);
    fields.Add("MeshGenerated", &Cube::MeshGenerated);
}
