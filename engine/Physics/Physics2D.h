#pragma once

#include <vector>

#include "engine/Physics/Body2D.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/PhysicsWorld.h"

namespace Engine {

/// The world of Body2D and Collider2D: `scene.System<Physics2D>()`.
class Physics2D final : public PhysicsWorld {
public:
    /// The running colliders on those layers that overlap the circle, triggers too, in a stable order.
    std::vector<Collider2D*> OverlapCircle(const Vec2& center, float radius, LayerMask layers) const;

private:
    friend class Collider2D;

    std::unique_ptr<Simulation> CreateSimulation() const override { return CreateSimulation2D(Rules); }
    void SendContact(SceneObject& receiver, Collider& own, Collider& other) const override;
};

}  // namespace Engine
