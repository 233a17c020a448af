#include "engine/Physics/Collider3D.h"

#include <algorithm>

#include "engine/Physics/Internal/Triangles.h"
#include "engine/Physics/Physics3D.h"
#include "engine/Scene/Scene.h"

namespace Engine {

namespace {

std::optional<float> IntersectTriangle(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float approach = glm::dot(normal, ray.Direction);
    if (approach == 0) return std::nullopt;
    const float distance = glm::dot(normal, a - ray.Origin) / approach;
    const Vec3 point = ray.PointAt(distance);
    // The slack keeps a ray from slipping between two triangles that share an edge.
    const float slack = -1e-5f * glm::dot(normal, normal);
    const auto isInside = [&](Vec3 from, Vec3 to) {
        return glm::dot(glm::cross(to - from, point - from), normal) >= slack;
    };
    if (distance >= 0 && isInside(a, b) && isInside(b, c) && isInside(c, a)) return distance;
    return std::nullopt;
}

}  // namespace

std::optional<float> Collider3D::Intersect(const Ray& ray) const {
    const Transform& transform = GetTransform();
    const Quat unturn = glm::conjugate(transform.Rotation());
    const Ray unturned{unturn * (ray.Origin - transform.Position()), unturn * ray.Direction};
    if (!IsFinite(unturned.Origin) || !IsFinite(unturned.Direction)) return std::nullopt;
    return IntersectUnturned(unturned, transform.WorldScale());
}

PhysicsWorld& Collider3D::World() const {
    return GetScene().System<Physics3D>();
}

ColliderShape BoxCollider3D::Shape() const {
    return {.Kind = ColliderShape::Kinds::Box, .Center = Center, .Size = Size};
}

void BoxCollider3D::Describe(Fields<BoxCollider3D>& fields) {
    fields.Inherit<Collider>();
    fields.Add("Center", &BoxCollider3D::Center);
    fields.Add("Size", &BoxCollider3D::Size);
}

std::optional<float> BoxCollider3D::IntersectUnturned(const Ray& ray, const Vec3& scale) const {
    const Vec3 half = glm::abs(Size * scale) * 0.5f;
    const Vec3 toCenter = Center * scale - ray.Origin;
    if (!IsFinite(half + toCenter)) return std::nullopt;
    float enter = -Infinity;
    float leave = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float direction = ray.Direction[axis];
        if (direction == 0) {
            if (std::abs(toCenter[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float reach = std::copysign(half[axis], direction);
        enter = std::max(enter, (toCenter[axis] - reach) / direction);
        leave = std::min(leave, (toCenter[axis] + reach) / direction);
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

ColliderShape SphereCollider3D::Shape() const {
    return {.Kind = ColliderShape::Kinds::Ball, .Center = Center, .Size = Vec3(2 * Radius)};
}

void SphereCollider3D::Describe(Fields<SphereCollider3D>& fields) {
    fields.Inherit<Collider>();
    fields.Add("Center", &SphereCollider3D::Center);
    fields.Add("Radius", &SphereCollider3D::Radius);
}

std::optional<float> SphereCollider3D::IntersectUnturned(const Ray& ray, const Vec3& scale) const {
    const float radius = Shape().BallRadius(scale);
    const float toNearest = glm::dot(Center * scale - ray.Origin, ray.Direction);
    const Vec3 miss = ray.PointAt(toNearest) - Center * scale;
    const float halfChordSquared = radius * radius - glm::dot(miss, miss);
    if (halfChordSquared < 0) return std::nullopt;
    const float distance = toNearest - std::sqrt(halfChordSquared);
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

ColliderShape MeshCollider3D::Shape() const {
    return {.Kind = IsConvex ? ColliderShape::Kinds::Hull : ColliderShape::Kinds::Triangles,
            .Mesh = Mesh,
            .MeshVersion = Mesh ? Mesh->Version() : 0};
}

void MeshCollider3D::Describe(Fields<MeshCollider3D>& fields) {
    fields.Inherit<Collider>();
    fields.Add("Mesh", &MeshCollider3D::Mesh);
    fields.Add("IsConvex", &MeshCollider3D::IsConvex);
}

std::optional<float> MeshCollider3D::IntersectUnturned(const Ray& ray, const Vec3& scale) const {
    std::optional<float> nearest;
    ForEachTriangle(Mesh.get(), scale, [&](const Vec3& a, const Vec3& b, const Vec3& c) {
        const std::optional<float> distance = IntersectTriangle(ray, a, b, c);
        if (distance && *distance < nearest.value_or(Infinity)) nearest = distance;
    });
    return nearest;
}

}  // namespace Engine
