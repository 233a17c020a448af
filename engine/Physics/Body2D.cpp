#include "engine/Physics/Body2D.h"

#include "engine/Physics/Physics2D.h"
#include "engine/Scene/Scene.h"

namespace Engine {

void Body2D::Describe(Fields<Body2D>& fields) {
    fields.Inherit<Body>();
    fields.Add("Velocity", &Body2D::Velocity, &Body2D::SetVelocity);
    fields.Add("AngularVelocity", &Body2D::AngularVelocity, &Body2D::SetAngularVelocity);
}

PhysicsWorld& Body2D::World() const {
    return GetScene().System<Physics2D>();
}

}  // namespace Engine
