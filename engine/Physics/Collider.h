#pragma once

#include <memory>

#include "engine/Physics/PhysicsMaterial.h"
#include "engine/Physics/Simulation.h"
#include "engine/Scene/Component.h"

namespace Engine {

class Body;
class PhysicsWorld;

/// What Collider2D and Collider3D share. A collider follows its object's world pose, scale and layer. It belongs to the
/// nearest body of its own dimension on its object or above, and is static when there is none. Settings may be written
/// at any time; nothing is built until a step needs it.
class Collider : public Component {
public:
    /// A trigger answers queries only: it deflects nothing, reports no contacts and adds no work to a step.
    bool IsTrigger = false;
    std::shared_ptr<PhysicsMaterial> Material;

    virtual ColliderShape Shape() const = 0;

    static void Describe(Fields<Collider>& fields);

protected:
    /// The object's world pose as the simulation has it, which is ahead of the transform while a body moves it.
    Pose SimulatedPose();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    virtual PhysicsWorld& World() const = 0;

    /// Brings mBody, mPlacement and mScale up to date.
    void Locate();
    /// Drops the actor that holds this collider when anything that it was made from has changed.
    void Refresh();
    void PrepareStep(Simulation& simulation);
    void Withdraw();
    /// Moves to the list of `body`, or of none.
    void BelongTo(Body* body);

    Body* mBody = nullptr;
    Pose mPlacement;  ///< Relative to the body, or else to the world.
    Vec3 mScale;
    std::uint64_t mSeenRevision = 0;
    std::uint64_t mSeenBodiesRevision = 0;
    ActorPart mPart;  ///< Without a Source while the collider takes no part in the simulation.
    std::unique_ptr<Actor> mStaticActor;
    std::size_t mIndexInBody = 0;
};

}  // namespace Engine
