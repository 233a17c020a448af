#pragma once

#include "engine/Physics/Body.h"

namespace Engine {

/// A body in space, tuned for debris: it sleeps as soon as it has been slow for half a second. One with several
/// colliders has the layer and the material of the first.
class Body3D : public Body {
public:
    Body3D() {
        LinearDamping = 0.05f;
        AngularDamping = 0.7f;
    }

    const Vec3& Velocity() const { return GetMotion().Linear; }
    void SetVelocity(const Vec3& velocity) { SetMotion({velocity, GetMotion().Angular}); }
    /// Degrees a second about the world's axes.
    const Vec3& AngularVelocity() const { return GetMotion().Angular; }
    void SetAngularVelocity(const Vec3& degrees) { SetMotion({GetMotion().Linear, degrees}); }

    static void Describe(Fields<Body3D>& fields);

private:
    PhysicsWorld& World() const override;
};

}  // namespace Engine
