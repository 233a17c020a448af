/*
 * Gives the physics tests a scene fixture that places colliders, adds bodies to them, makes
 * surface materials and empties the scene between trials, plus a component that notes whom its
 * object touched. Fixed adds no body; passing its collider to Loose puts one on the same object.
 * 2D and 3D contacts go into one list, in the order in which they are reported.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Physics3D.h"
#include "tests/Support/SceneTest.h"

namespace Testing {

/// Writes down the names of the objects that its own has met.
class ContactLog : public Engine::Component {
public:
    std::vector<std::string> Met;

protected:
    void OnContact2D(const Engine::Contact2D& contact) override { Met.push_back(contact.Other.GetObject().Name()); }
    void OnContact3D(const Engine::Contact3D& contact) override { Met.push_back(contact.Other.GetObject().Name()); }
};

class PhysicsTest : public SceneTest {
protected:
    template <class Shape>
    Shape& Fixed(const Engine::Vec3& position, const std::string& name = "") {
        Shape& collider = Create<Shape>(name);
        collider.GetTransform().SetPosition(position);
        return collider;
    }

    template <class Body>
    static Body& Loose(const Engine::Collider& collider) {
        return collider.GetObject().AddComponent<Body>();
    }

    static std::shared_ptr<Engine::PhysicsMaterial> Surface(float friction, float bounciness) {
        auto material = std::make_shared<Engine::PhysicsMaterial>();
        material->Friction = friction;
        material->Bounciness = bounciness;
        return material;
    }

    static Engine::Vec3 At(const Engine::Component& component) { return component.GetTransform().Position(); }

    // Destroys the roots and then runs one step, so that whatever a test builds next comes after a
    // step without them.
    void Clear() {
        for (Engine::Transform& root : Scene().Roots()) Scene().Destroy(root);
        Step();
    }
};

}  // namespace Testing
