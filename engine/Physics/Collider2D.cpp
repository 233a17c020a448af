#include "engine/Physics/Collider2D.h"

#include "engine/Physics/Internal/Figure.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Scene/Scene.h"

namespace Engine {

bool Collider2D::IsTouching(Collider2D& other) {
    if (!IsRunning() || !other.IsRunning()) return false;
    const Figure own(Shape(), SimulatedPose(), GetTransform().WorldScale());
    const Figure others(other.Shape(), other.SimulatedPose(), other.GetTransform().WorldScale());
    return own.IsWithin(TouchDistance, others) || GetScene().System<Physics2D>().HaveJustMet(*this, other);
}

bool Collider2D::Contains(const Vec2& point) {
    return Overlaps(point, 0);
}

bool Collider2D::Overlaps(const Vec2& center, float radius) {
    if (!IsRunning()) return false;
    // A pointer aims at what is on the screen, so this goes by the transform.
    const Transform& transform = GetTransform();
    const Figure own(Shape(), {transform.Position(), transform.Rotation()}, transform.WorldScale());
    return own.IsWithin(radius, Figure({.Kind = ColliderShape::Kinds::Ball}, {Vec3(center, 0)}, Vec3(1)));
}

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Inherit<Collider>();
    fields.Add("Offset", &Collider2D::Offset);
}

void Collider2D::OnDisable() {
    GetScene().System<Physics2D>().Forget(*this);
    Collider::OnDisable();
}

PhysicsWorld& Collider2D::World() const {
    return GetScene().System<Physics2D>();
}

ColliderShape BoxCollider2D::Shape() const {
    return {.Kind = ColliderShape::Kinds::Box, .Center{Offset, 0}, .Size{Size, 0}};
}

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("Size", &BoxCollider2D::Size);
}

ColliderShape CircleCollider2D::Shape() const {
    return {.Kind = ColliderShape::Kinds::Ball, .Center{Offset, 0}, .Size{2 * Radius, 2 * Radius, 0}};
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("Radius", &CircleCollider2D::Radius);
}

void PolygonCollider2D::SetPaths(std::vector<Path2D> paths) {
    if (paths == Paths()) return;
    std::vector<Path2D> pieces = ConvexPieces(paths, {});
    mOutline = std::make_shared<PolygonOutline>(PolygonOutline{std::move(paths), std::move(pieces)});
}

ColliderShape PolygonCollider2D::Shape() const {
    return {.Kind = ColliderShape::Kinds::Polygon, .Center{Offset, 0}, .Outline = mOutline};
}

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("Paths", &PolygonCollider2D::Paths, &PolygonCollider2D::SetPaths);
}

}  // namespace Engine
