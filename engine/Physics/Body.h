#pragma once

#include <memory>
#include <vector>

#include "engine/Physics/PhysicsMaterial.h"
#include "engine/Physics/Simulation.h"
#include "engine/Scene/Component.h"

namespace Engine {

class PhysicsWorld;

/// What Body2D and Body3D share. A body moves its object under gravity, with the colliders on it and below it as one
/// rigid piece. Writing the transform teleports it, and it keeps its velocity while its object is inactive. Settings
/// may be written at any time; the next step notices.
///
/// The transform shows a blend of the last two steps, so it lags the simulation by up to one step.
class Body : public Component {
public:
    float Mass = 1;
    float LinearDamping = 0;                    ///< The rate, per second, at which the speed dies away.
    float AngularDamping = 0;                   ///< The same for the spin.
    Vec3 MoveAllowance{1};                      ///< It cannot move along a world axis that is 0 here.
    Vec3 RotationAllowance{1};                  ///< It cannot turn about a world axis that is 0 here.
    std::shared_ptr<PhysicsMaterial> Material;  ///< For those of its colliders that have none.

    /// It has come to rest, and costs next to nothing until something disturbs it.
    bool IsSleeping() const { return mIsSleeping; }

    static void Describe(Fields<Body>& fields);

protected:
    const Motion& GetMotion() const { return mMotion; }
    /// The motion that it has already changes nothing, so it does not keep the body awake.
    void SetMotion(const Motion& motion);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    virtual PhysicsWorld& World() const = 0;

    Dynamics CheckedDynamics() const;
    /// Takes over whatever others have written to the transform.
    void FollowTransform();
    void PrepareStep(Simulation& simulation);
    void FinishStep();
    /// Writes the pose `ratio` of the way through the last step to the transform.
    void Show(float ratio);
    void DropActor();

    std::unique_ptr<Actor> mActor;
    Dynamics mDynamics;                    ///< What the actor was made with.
    std::vector<const ActorPart*> mParts;  ///< Gathered for a step that has to make the actor.
    std::vector<Collider*> mColliders;     ///< Those that belong to it, in no particular order.
    Motion mMotion;
    Pose mPose;
    Pose mPreviousPose;
    Pose mShownPose;                  ///< The transform's, at mSeenRevision.
    std::uint64_t mSeenRevision = 0;  ///< 0 until the transform has been read.
    bool mIsPushed = false;           ///< The actor has yet to get mMotion.
    bool mIsShownAtRest = false;
    bool mIsSleeping = false;
    bool mWasStepped = false;
};

}  // namespace Engine
