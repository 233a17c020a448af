#include "engine/Physics/Internal/Seams.h"

#include <algorithm>
#include <span>

#include <box2d/box2d.h>

namespace Engine {

namespace {

/// Boxes count as one surface across a gap, and a step down, of up to these sizes.
constexpr float WidestSeam = 0.04f;
constexpr float DeepestStep = 0.01f;
/// Cosine of 20 degrees. A ball that meets a corner more steeply than that has hit a real edge.
constexpr float GlancingCosine = 0.94f;

const b2PolygonShape& PolygonOf(const b2Fixture& fixture) {
    return static_cast<const b2PolygonShape&>(*fixture.GetShape());
}

/// How far the polygon, without its skin, reaches in a world direction.
float Reach(const b2Fixture& fixture, const b2Vec2& direction) {
    const b2PolygonShape& polygon = PolygonOf(fixture);
    const b2Transform& pose = fixture.GetBody()->GetTransform();
    const b2Vec2 local = b2MulT(pose.q, direction);
    float reach = -b2_maxFloat;
    for (const b2Vec2& corner : std::span(polygon.m_vertices, polygon.m_count)) {
        reach = std::max(reach, b2Dot(corner, local));
    }
    return reach + b2Dot(pose.p, direction);
}

/// Whether two polygons lie diagonally to each other, with only the corners of their skins meeting.
bool OnlyCornersMeet(const b2Contact& contact) {
    const b2Manifold& manifold = *contact.GetManifold();
    const b2Fixture& a = *contact.GetFixtureA();
    const b2Fixture& b = *contact.GetFixtureB();
    const b2Rot& facing = (manifold.type == b2Manifold::e_faceA ? a : b).GetBody()->GetTransform().q;
    const b2Vec2 along = b2Mul(facing, manifold.localNormal).Skew();
    return Reach(a, along) + Reach(b, -along) < 0 || Reach(b, along) + Reach(a, -along) < 0;
}

bool HasNeighbourAt(const b2Body& ball, const b2Vec2& point) {
    for (const b2ContactEdge* edge = ball.GetContactList(); edge; edge = edge->next) {
        // Between a polygon and a circle, the polygon is always the first.
        const b2Fixture& other = *edge->contact->GetFixtureA();
        if (other.GetBody() != &ball && other.TestPoint(point)) return true;
    }
    return false;
}

/// Where another box continues the face beyond the corner that the ball touches, the ball is pushed as by that face.
void StraightenBallOnCorner(b2Contact& contact) {
    b2Manifold& manifold = *contact.GetManifold();
    const b2PolygonShape& polygon = PolygonOf(*contact.GetFixtureA());
    const b2Vec2 face = *std::max_element(polygon.m_normals, polygon.m_normals + polygon.m_count, [&](auto a, auto b) {
        return b2Dot(a, manifold.localNormal) < b2Dot(b, manifold.localNormal);
    });
    if (face == manifold.localNormal || b2Dot(face, manifold.localNormal) < GlancingCosine) return;

    const b2Vec2 outwards = b2Dot(face.Skew(), manifold.localNormal) > 0 ? face.Skew() : -face.Skew();
    const b2Vec2 beyond = manifold.localPoint + WidestSeam * outwards - DeepestStep * face;
    if (HasNeighbourAt(*contact.GetFixtureB()->GetBody(), contact.GetFixtureA()->GetBody()->GetWorldPoint(beyond))) {
        manifold.localNormal = face;
    }
}

}  // namespace

void SmoothOverSeam(b2Contact& contact) {
    if (contact.GetFixtureA()->GetType() != b2Shape::e_polygon) return;
    if (contact.GetFixtureB()->GetType() == b2Shape::e_circle) {
        StraightenBallOnCorner(contact);
    } else if (OnlyCornersMeet(contact)) {
        contact.SetEnabled(false);
    }
}

}  // namespace Engine
