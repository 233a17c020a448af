#pragma once

#include "engine/Physics/Body.h"

namespace Engine {

/// A body that moves in x and y and turns about z. Its object keeps its z.
class Body2D : public Body {
public:
    Body2D() { AngularDamping = 0.05f; }

    Vec2 Velocity() const { return Vec2(GetMotion().Linear); }
    void SetVelocity(const Vec2& velocity) { SetMotion({Vec3(velocity, 0), GetMotion().Angular}); }
    /// Degrees a second, anticlockwise.
    float AngularVelocity() const { return GetMotion().Angular.z; }
    void SetAngularVelocity(float degrees) { SetMotion({GetMotion().Linear, {0, 0, degrees}}); }

    static void Describe(Fields<Body2D>& fields);

private:
    PhysicsWorld& World() const override;
};

}  // namespace Engine
