/*
 * Breaks an object's mesh into separate piece objects, either by repeated random cuts or by one
 * given plane. Both paths start with WholePart, which copies the mesh and records its bounds, let
 * PartCutter do the cutting, and end in MakePartObjects, which creates the pieces and gives those
 * with a body a velocity. The source object is destroyed or deactivated last, since the pieces are
 * made from this component. Cutting works in the object's local space, while pointer positions
 * arrive in world space.
 */
#include "crushing_game/Common/MeshDestroyer.h"

#include "crushing_game/Common/PartCutter.h"
#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Physics/Physics3D.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Scene/Scene.h"

namespace Corvand::Common {
namespace {

using namespace Engine;

/// Every cascade can double the pieces, so settings beyond this could only exhaust the memory.
constexpr int MaxRunningCascades = 16;
constexpr int MaxCuts = 8;
constexpr int MaxCascadesPerAxis = 1 << 20;

Vec3 DrawPoint(const Vec3& low, const Vec3& high) {
    Random& random = Device::Current().Random();
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = random.Range(low[axis], high[axis]);
    return point;
}

Vec3 LogPointerInWorld(const char* label, const Camera& camera) {
    const Vec2 pointer = Device::Current().Input().PointerPosition();
    const Vec3 world = camera.ScreenToWorldPoint(Vec3(pointer, 1));
    Log::Info(label + ToString(Vec3(pointer, 0)) + ">" + ToString(world));
    return world;
}

}  // namespace

void MeshDestroyer::DestroyMesh(Transform* partsT, Objects* partObjects) {
    const std::optional<PartMesh> whole = WholePart();
    if (!whole) return;

    std::vector<PartMesh> parts = RunCascades(*whole);
    // Each retry cuts the whole mesh afresh instead of cutting the pieces further. The first run
    // counts towards MaxCuts, and the last result is used even if it is still short.
    for (int cut = 1; cut < MaxCuts && std::ssize(parts) < DestroyPiecesMinimum; ++cut) parts = RunCascades(*whole);
    MakePartObjects(parts, partsT, partObjects);
    IsDestroySource ? GetScene().Destroy(GetObject()) : GetObject().SetActive(false);
}

void MeshDestroyer::SliceMesh(const Vec3& p0, const Vec3& p1, const Camera* camera, Transform* partsT,
                              Objects* partObjects) {
    if (!camera) camera = Camera::Main();
    if (!camera) return;

    const Transform& space = GetTransform();
    const Vec3 eye = space.PointToLocal(camera->GetTransform().Position());
    // With the eye as third point the plane is seen edge-on, so the cut looks like a straight line
    // between the two points.
    const Plane plane = Plane::FromPoints(space.PointToLocal(p0), space.PointToLocal(p1), eye);

    // A click without a drag spans no plane; cutting with it would lose the whole mesh.
    if (plane.Normal != Vec3(0)) SliceMesh(plane, partsT, partObjects);
}

void MeshDestroyer::SliceMesh(const Plane& plane, Transform* partsT, Objects* partObjects) {
    const std::optional<PartMesh> whole = WholePart();
    if (!whole) return;

    std::vector<PartMesh> halves;
    // The 1 stands in for a cascade index and ends up in the halves' IDs, as in "-1L" and "-1R".
    PartCutter(Device::Current().Random(), InnerMaterial != nullptr).Split(*whole, plane, 1, halves);
    MakePartObjects(halves, partsT, partObjects);
    GetScene().Destroy(GetObject());
}

void MeshDestroyer::OnFrame(float) {
    if (!xAutoDestroyingAndSlicing) return;

    const Input& input = Device::Current().Input();
    if (input.Button(0).WentDown) DestroyMesh(nullptr, nullptr);

    const Camera* camera = Camera::Main();
    if (!camera) return;
    if (input.Button(1).WentDown) {
        // Kept in world space until the release, so the object may move during the drag.
        xPressedOnAt = LogPointerInWorld("P:", *camera);
    } else if (input.Button(1).WentUp) {
        SliceMesh(xPressedOnAt, LogPointerInWorld("R:", *camera), camera, nullptr, nullptr);
    }
}

std::optional<PartMesh> MeshDestroyer::WholePart() {
    const auto* filter = GetObject().GetComponent<MeshFilter>();
    if (!filter) return std::nullopt;

    PartMesh whole(GetObject().Name(), filter->Mesh.get());
    // RunCascades and DrawStartVelocity read these bounds, so this method has to run before them.
    meshBounds = whole.Bounds;
    return whole;
}

std::vector<PartMesh> MeshDestroyer::RunCascades(const PartMesh& whole) {
    // An estimate that is halved with each cut along an axis; the pieces themselves are not
    // measured.
    Vec3 lengths = meshBounds.Size();
    const bool isBySize = DestroyCascadesBySize > 0;
    if (isBySize) {
        const float longest = std::max({lengths.x, lengths.y, lengths.z});
        DestroyCascadeOffset = 0;
        // Enough rounds over the three axes for the longest one. Lengths 4, 1, 1 with a limit of 1
        // allow 12 cascades, of which 5 run: three on x (4, 2, 1) and one each on y and z. The cap
        // comes before the multiplication, which therefore fits an int.
        DestroyCascades = 3 * std::min(CeilToInt(longest / DestroyCascadesBySize), MaxCascadesPerAxis);
    }

    PartCutter cutter(Device::Current().Random(), InnerMaterial != nullptr);
    std::vector<PartMesh> parts{whole};
    for (int i = 0, running = 0; i < DestroyCascades && running < MaxRunningCascades; ++i) {
        // Added as double, because a large offset plus i could overflow an int.
        const int cascade = TruncateToInt(static_cast<double>(DestroyCascadeOffset) + i);
        // In C++ the remainder of a negative number is not positive, so 3 is added: cascade -1
        // gives axis 2, not -1.
        const int axis = (cascade % 3 + 3) % 3;
        if (isBySize && lengths[axis] < DestroyCascadesBySize) continue;
        lengths[axis] /= 2;
        // Skipped cascades do not count towards the limit, only those that cut.
        ++running;

        std::vector<PartMesh> halves;
        halves.reserve(parts.size() * 2);
        // Every piece gets a plane of its own, drawn from its own bounds.
        for (const PartMesh& part : parts) cutter.Split(part, DrawPlane(part.Bounds, axis), cascade, halves);
        parts = std::move(halves);
    }
    return parts;
}

Plane MeshDestroyer::DrawPlane(const Bounds& bounds, int axis) const {
    if (DestroyHalfRatio <= 0) {
        const Vec3 normal = Device::Current().Random().UnitVector();
        // The point may lie up to 0.25 outside the bounds, so a plane can miss the piece, which
        // then passes on as a single half.
        return Plane::FromNormalAndPoint(normal, DrawPoint(bounds.Min() - 0.25f, bounds.Max() + 0.25f));
    }

    Vec3 reach = bounds.Extents + 0.5f;
    // The three points spread widely over the other two axes but little along this one. An extent
    // of 2 with ratio 0.75 leaves 0.5 either side of the centre; ratio 1 leaves none, so the plane
    // is square to the axis.
    reach[axis] = bounds.Extents[axis] * (1 - std::min(DestroyHalfRatio, 1.0f));
    std::array<Vec3, 3> points;
    for (Vec3& point : points) point = DrawPoint(bounds.Center - reach, bounds.Center + reach);
    return Plane::FromPoints(points[0], points[1], points[2]);
}

void MeshDestroyer::MakePartObjects(std::vector<PartMesh>& parts, Transform* partsT, Objects* partObjects) const {
    for (PartMesh& part : parts) {
        SceneObject& piece = part.MakeGameobject(*this, partsT);
        if (auto* body = piece.GetComponent<Body3D>()) body->SetVelocity(DrawStartVelocity(part));
        if (partObjects) partObjects->push_back(&piece);
    }
}

Vec3 MeshDestroyer::DrawStartVelocity(const PartMesh& part) const {
    // Measured against the whole mesh's size, so the push does not grow with the object: a centre
    // at 1 in a length of 4 gives 0.25.
    Vec3 direction = DivideOrZero(part.Bounds.Center + part.Offset, meshBounds.Size());
    if (DestroyForceRandomOffset != Vec3(0))
        direction += DrawPoint(-DestroyForceRandomOffset, DestroyForceRandomOffset);
    // The random part has gone through the transform, DestroyForceOffset has not. Per axis, 0.25
    // plus an offset of 0.25, with force 4 and scale 1, gives a speed of 2.
    return DestroyForceScale * ((GetTransform().VectorToLocal(direction) + DestroyForceOffset) * DestroyExplodingForce);
}

void MeshDestroyer::Describe(Fields<MeshDestroyer>& fields) {
    // Only settings are registered; meshBounds and xPressedOnAt are working values that WholePart
    // and OnFrame fill in.
    fields.Inherit<LoadableComponent>();
    fields.Add("DestroyCascadeOffset", &MeshDestroyer::DestroyCascadeOffset);
    fields.Add("DestroyCascades", &MeshDestroyer::DestroyCascades);
    fields.Add("DestroyCascadesBySize", &MeshDestroyer::DestroyCascadesBySize);
    fields.Add("DestroyPiecesMinimum", &MeshDestroyer::DestroyPiecesMinimum);
    fields.Add("DestroyExplodingForce", &MeshDestroyer::DestroyExplodingForce);
    fields.Add("DestroyHalfRatio", &MeshDestroyer::DestroyHalfRatio);
    fields.Add("DestroyForceOffset", &MeshDestroyer::DestroyForceOffset);
    fields.Add("DestroyForceRandomOffset", &MeshDestroyer::DestroyForceRandomOffset);
    fields.Add("DestroyForceScale", &MeshDestroyer::DestroyForceScale);
    fields.Add("InnerMaterial", &MeshDestroyer::InnerMaterial);
    fields.Add("IsDestroySource", &MeshDestroyer::IsDestroySource);
    fields.Add("chanceToPartGettingCollider", &MeshDestroyer::chanceToPartGettingCollider);
    fields.Add("IsPartGettingRigidbody", &MeshDestroyer::IsPartGettingRigidbody);
    fields.Add("IsPartGettingMeshDestroyer", &MeshDestroyer::IsPartGettingMeshDestroyer);
    fields.Add("xAutoDestroyingAndSlicing", &MeshDestroyer::xAutoDestroyingAndSlicing);
}

}  // namespace Corvand::Common
