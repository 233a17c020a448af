#pragma once

#include <memory>
#include <optional>

#include "engine/Core/Geometry.h"
#include "engine/Physics/Collider.h"

namespace Engine {

class Collider3D : public Collider {
public:
    /// How far along the world ray it is first met; none for a miss, or when the ray starts inside a box or a sphere.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    PhysicsWorld& World() const override;
    /// The ray is in a space that has the object's position and rotation, but not its scale.
    virtual std::optional<float> IntersectUnturned(const Ray& ray, const Vec3& scale) const = 0;
};

class BoxCollider3D : public Collider3D {
public:
    Vec3 Center;
    Vec3 Size{1};

    ColliderShape Shape() const override;
    static void Describe(Fields<BoxCollider3D>& fields);

private:
    std::optional<float> IntersectUnturned(const Ray& ray, const Vec3& scale) const override;
};

class SphereCollider3D : public Collider3D {
public:
    Vec3 Center;
    float Radius = 0.5f;  ///< Times the object's greatest scale.

    ColliderShape Shape() const override;
    static void Describe(Fields<SphereCollider3D>& fields);

private:
    std::optional<float> IntersectUnturned(const Ray& ray, const Vec3& scale) const override;
};

/// Collides with a mesh's triangles or with their convex hull. Rays always meet the triangles, from either side.
class MeshCollider3D : public Collider3D {
public:
    std::shared_ptr<Engine::Mesh> Mesh;
    bool IsConvex = false;  ///< On a body it always is.

    ColliderShape Shape() const override;
    static void Describe(Fields<MeshCollider3D>& fields);

private:
    std::optional<float> IntersectUnturned(const Ray& ray, const Vec3& scale) const override;
};

/// What Component::OnContact3D is told, on the objects of both colliders and of their bodies.
struct Contact3D {
    Collider3D& Own;
    Collider3D& Other;
};

}  // namespace Engine
