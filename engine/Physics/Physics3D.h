#pragma once

#include <optional>

#include "engine/Physics/Body3D.h"
#include "engine/Physics/Collider3D.h"
#include "engine/Physics/PhysicsWorld.h"

namespace Engine {

struct RayHit {
    Collider3D* Collider = nullptr;  ///< Never null.
    Vec3 Point;
    float Distance = 0;
};

/// The world of Body3D and Collider3D: `scene.System<Physics3D>()`.
class Physics3D final : public PhysicsWorld {
public:
    /// The nearest running collider on those layers, triggers too. It reads the transforms as they are now, so nothing
    /// has to be kept up to date for it between calls.
    std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers) const;

private:
    std::unique_ptr<Simulation> CreateSimulation() const override { return CreateSimulation3D(Rules); }
    void SendContact(SceneObject& receiver, Collider& own, Collider& other) const override;
};

}  // namespace Engine
