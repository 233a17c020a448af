#include "engine/Physics/Internal/Shape3D.h"

#include <algorithm>
#include <tuple>

#include "engine/Physics/Internal/Triangles.h"

namespace Engine {

namespace {

/// Bullet rounds convex shapes off by a margin. Its own, 0.04, would push the pieces of one break apart.
constexpr float Margin = 0.01f;

std::vector<Vec3> DistinctCorners(const ActorPart& part) {
    // Neighbouring triangles repeat each other's corners, so a short look back spares the sort most of its work.
    constexpr std::size_t LookBack = 8;

    std::vector<Vec3> corners;
    corners.reserve(64);
    ForEachTriangle(part.Shape.Mesh.get(), part.Scale, [&](const Vec3& a, const Vec3& b, const Vec3& c) {
        for (const Vec3& corner : {a, b, c}) {
            const auto recent = corners.rbegin() + static_cast<int>(std::min(corners.size(), LookBack));
            if (std::find(corners.rbegin(), recent, corner) == recent) corners.push_back(corner);
        }
    });
    for (Vec3& corner : corners) corner = glm::round(corner * 1024.0f) / 1024.0f;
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
