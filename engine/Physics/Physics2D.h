#pragma once

#include <memory>
#include <vector>

#include "engine/Physics/Body2D.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/PhysicsWorld.h"

namespace Engine {

class ColliderTree2D;

/// The world of Body2D and Collider2D: `scene.System<Physics2D>()`.
class Physics2D final : public PhysicsWorld {
public:
    Physics2D();
    ~Physics2D() override;

    /// The running colliders on those layers that overlap the circle, triggers too, in a stable order.
    std::vector<Collider2D*> OverlapCircle(const Vec2& center, float radius, LayerMask layers) const;

private:
    friend class Collider2D;

    void Forget(Collider2D& collider);

    std::unique_ptr<Simulation> CreateSimulation() const override { return CreateSimulation2D(Rules); }
    void SendContact(SceneObject& receiver, Collider& own, Collider& other) const override;

    /// Brought up to date by each query, since colliders follow their transforms without telling anyone.
    std::unique_ptr<ColliderTree2D> mTree;
};

}  // namespace Engine
