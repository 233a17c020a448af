#pragma once

#include <vector>

#include "engine/Physics/Collider.h"

namespace Engine {

/// A shape in its object's x-y plane, as seen along the world's z axis.
class Collider2D : public Collider {
public:
    /// Outlines nearer than this touch. Bodies come to rest within it.
    static constexpr float TouchDistance = 0.01f;

    Vec2 Offset;

    /// Whether the two touch or overlap, be they asleep, static or triggers; or bounced off each other in one of this
    /// frame's steps. Layers play no part. False unless both are running.
    bool IsTouching(Collider2D& other);
    /// Whether the world point lies inside. False unless it is running.
    bool Contains(const Vec2& point);
    /// Whether it overlaps the world circle. False unless it is running.
    bool Overlaps(const Vec2& center, float radius);

    static void Describe(Fields<Collider2D>& fields);

protected:
    void OnDisable() override;

private:
    friend class ColliderTree2D;

    /// Its place in the world's tree of boxes, with what the box was made from.
    struct TreeEntry {
        static constexpr int Absent = -1;

        int Proxy = Absent;
        std::size_t Order = 0;
        std::uint64_t Revision = 0;
        ColliderShape Shape;
    };

    PhysicsWorld& World() const override;

    TreeEntry mTreeEntry;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 Size{1};

    ColliderShape Shape() const override;
    static void Describe(Fields<BoxCollider2D>& fields);
};

class CircleCollider2D : public Collider2D {
public:
    float Radius = 0.5f;  ///< Times the greater of the object's x and y scales.

    ColliderShape Shape() const override;
    static void Describe(Fields<CircleCollider2D>& fields);
};

/// Closed paths, convex or not and wound either way; a path within a path is a hole.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Path2D>& Paths() const { return mOutline->Paths; }
    void SetPaths(std::vector<Path2D> paths);

    ColliderShape Shape() const override;
    static void Describe(Fields<PolygonCollider2D>& fields);

private:
    std::shared_ptr<const PolygonOutline> mOutline = std::make_shared<PolygonOutline>();
};

/// What Component::OnContact2D is told, on the objects of both colliders and of their bodies.
struct Contact2D {
    Collider2D& Own;
    Collider2D& Other;
};

}  // namespace Engine
