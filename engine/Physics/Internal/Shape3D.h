#pragma once

#include <memory>
#include <optional>

#include <btBulletCollisionCommon.h>

#include "engine/Physics/Simulation.h"

namespace Engine {

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& rotation = pose.Rotation;
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(pose.Position));
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

/// A 3D collider's scaled shape for Bullet.
struct Shape3D {
    std::unique_ptr<btTriangleMesh> Triangles;  ///< What a concave Shape reads.
    std::unique_ptr<btCollisionShape> Shape;
    Pose Placement;  ///< Of its centre, relative to the actor.

    /// None for a mesh without triangles. A moving shape is always convex.
    static std::optional<Shape3D> Make(const ActorPart& part, bool isMoving);
};

}  // namespace Engine
