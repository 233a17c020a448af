#include "engine/Physics/Body3D.h"

#include "engine/Physics/Physics3D.h"
#include "engine/Scene/Scene.h"

namespace Engine {

void Body3D::Describe(Fields<Body3D>& fields) {
    fields.Inherit<Body>();
    fields.Add("Velocity", &Body3D::Velocity, &Body3D::SetVelocity);
    fields.Add("AngularVelocity", &Body3D::AngularVelocity, &Body3D::SetAngularVelocity);
}

PhysicsWorld& Body3D::World() const {
    return GetScene().System<Physics3D>();
}

}  // namespace Engine
