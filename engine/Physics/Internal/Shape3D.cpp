#include "engine/Physics/Internal/Shape3D.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <tuple>

#include "engine/Physics/Internal/Triangles.h"

namespace Engine {

namespace {

/// Bullet rounds convex shapes off by a margin. Its own, 0.04, would push the pieces of one break apart.
constexpr float Margin = 0.01f;

/// Tells apart even -0 and 0, unlike ==.
std::array<std::uint32_t, 3> BitsOf(const Vec3& vector) {
    return {std::bit_cast<std::uint32_t>(vector.x), std::bit_cast<std::uint32_t>(vector.y),
            std::bit_cast<std::uint32_t>(vector.z)};
}

std::vector<Vec3> DistinctCorners(const ActorPart& part) {
    const Mesh* mesh = part.Shape.Mesh.get();
    std::size_t cornerCount = 0;
    for (int subMesh = 0; mesh && subMesh < mesh->SubMeshCount(); ++subMesh)
        cornerCount += mesh->Triangles(subMesh).size();

    // Most corners repeat others exactly, so a table of those already taken spares the sort most of its work.
    const std::size_t slotCount = std::bit_ceil(2 * cornerCount + 1);
    std::vector<std::uint32_t> slots(slotCount, 0);  // 1 + an index into corners; 0 is free.
    std::vector<Vec3> corners;
    corners.reserve(64);
    const auto take = [&](const Vec3& corner) {
        const auto bits = BitsOf(corner);
        std::size_t slot = (bits[0] * 73856093u ^ bits[1] * 19349663u ^ bits[2] * 83492791u) & (slotCount - 1);
        for (; slots[slot] != 0; slot = (slot + 1) & (slotCount - 1)) {
            if (BitsOf(corners[slots[slot] - 1]) == bits) return;
        }
        corners.push_back(corner);
        slots[slot] = static_cast<std::uint32_t>(corners.size());
    };
    ForEachTriangle(mesh, part.Scale, [&](const Vec3& a, const Vec3& b, const Vec3& c) {
        take(a);
        take(b);
        take(c);
    });
    // Adding zero turns -0 into 0, so that what is kept does not depend on which of two equal corners the sort puts
    // first.
    for (Vec3& corner : corners) corner = glm::round(corner * 1024.0f) / 1024.0f + Vec3(0);
    std::ranges::sort(corners, {}, [](const Vec3& corner) { return std::tuple(corner.x, corner.y, corner.z); });
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    return corners;
}

std::optional<Shape3D> MakeHull(const ActorPart& part) {
    const std::vector<Vec3> corners = DistinctCorners(part);
    if (corners.empty()) return std::nullopt;
    Vec3 center;
    for (const Vec3& corner : corners) center += corner / static_cast<float>(corners.size());

    // Drawing the corners in makes room for the margin and, unlike moving the faces, cannot turn a sliver inside out.
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& corner : corners) {
        const Vec3 outwards = corner - center;
        hull->addPoint(ToBullet(outwards - Normalized(outwards) * std::min(Margin, glm::length(outwards) / 2)), false);
    }
    hull->setMargin(Margin);
    hull->recalcLocalAabb();
    return Shape3D{.Shape = std::move(hull), .Placement = part.Placement * Pose{center}};
}

std::optional<Shape3D> MakeConcave(const ActorPart& part) {
    auto triangles = std::make_unique<btTriangleMesh>();
    ForEachTriangle(part.Shape.Mesh.get(), part.Scale, [&](const Vec3& a, const Vec3& b, const Vec3& c) {
        if (Normalized(glm::cross(b - a, c - a)) != Vec3(0))
            triangles->addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
    });
    if (triangles->getNumTriangles() == 0) return std::nullopt;
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    return Shape3D{std::move(triangles), std::move(shape), part.Placement};
}

Shape3D MakePrimitive(const ActorPart& part) {
    Shape3D made{.Placement = part.Placement * Pose{part.Shape.Center * part.Scale}};
    if (part.Shape.Kind == ColliderShape::Kinds::Ball) {
        made.Shape = std::make_unique<btSphereShape>(std::max(part.Shape.BallRadius(part.Scale), Margin));
    } else {
        made.Shape =
            std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(part.Shape.Size * part.Scale) * 0.5f, Margin)));
        made.Shape->setMargin(Margin);
    }
    return made;
}

}  // namespace

std::optional<Shape3D> Shape3D::Make(const ActorPart& part, bool isMoving) {
    switch (part.Shape.Kind) {
        case ColliderShape::Kinds::Hull: return MakeHull(part);
        case ColliderShape::Kinds::Triangles: return isMoving ? MakeHull(part) : MakeConcave(part);
        default: return MakePrimitive(part);
    }
}

}  // namespace Engine
