/*
 * Keeps a body's simulated pose and its object's transform in step. PrepareStep makes the actor if
 * there is none and hands over pending motion, FinishStep reads the result back, and Show writes a
 * blend of the last two poses to the transform. FollowTransform uses the transform's revision to
 * notice outside writes and, on a real change, drops the actor so that PrepareStep makes one at
 * the new pose.
 */
#include "engine/Physics/Body.h"

#include "engine/Physics/PhysicsWorld.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

namespace {

constexpr float MinMass = 1e-3f;
constexpr float MaxMass = 1e6f;
constexpr float MaxDamping = 1e3f;
/// Re-parenting an object in place moves it by rounding errors below this, which are no teleport.
constexpr float Rounding = 1e-5f;

// An allowance other than 0 frees its axis wholly: (1, 0, 0.5) becomes (1, 0, 1).
Vec3 FreeAxes(const Vec3& allowance) {
    return Vec3(glm::notEqual(allowance, Vec3(0)));
}

bool IsSameRotation(const Quat& a, const Quat& b) {
    return glm::length(a - b) < Rounding;
}

}  // namespace

void Body::Describe(Fields<Body>& fields) {
    fields.Add("Mass", &Body::Mass);
    fields.Add("LinearDamping", &Body::LinearDamping);
    fields.Add("AngularDamping", &Body::AngularDamping);
    fields.Add("MoveAllowance", &Body::MoveAllowance);
    fields.Add("RotationAllowance", &Body::RotationAllowance);
    fields.Add("Material", &Body::Material);
}

void Body::SetMotion(const Motion& motion) {
    if (motion == mMotion || !IsWithinWorld(motion.Linear) || !IsWithinWorld(motion.Angular)) return;
    mMotion = motion;
    mIsPushed = true;
    mIsSleeping = false;
}

void Body::OnEnable() {
    // Makes the next FollowTransform take the whole transform, so a move made while disabled is
    // not blended.
    mSeenRevision = 0;
    mWasStepped = false;
    World().Add(*this);
}

void Body::OnDisable() {
    // Left where the simulation has it: the blended pose depends on the frame rate.
    if (mWasStepped) Show(1);
    World().Remove(*this);
}

Dynamics Body::CheckedDynamics() const {
    return {Clamp(Mass, MinMass, MaxMass), Clamp(LinearDamping, 0.0f, MaxDamping),
            Clamp(AngularDamping, 0.0f, MaxDamping), FreeAxes(MoveAllowance), FreeAxes(RotationAllowance)};
}

void Body::FollowTransform() {
    const Transform& transform = GetTransform();
    if (transform.Revision() == mSeenRevision) return;

    // Only what was changed is taken, so that the blended pose never leaks back into the simulation.
    const Pose written{transform.Position(), transform.Rotation()};
    Pose pose = mSeenRevision == 0 ? written : mPose;
    for (int axis = 0; axis < 3; ++axis) {
        // If the transform shows x at 1.5 while the simulation has 2, writing only y keeps the
        // simulated 2.
        const bool isKept = std::abs(written.Position[axis] - mShownPose.Position[axis]) < Rounding;
        if (!isKept) pose.Position[axis] = written.Position[axis];
    }
    if (!IsSameRotation(written.Rotation, mShownPose.Rotation)) pose.Rotation = written.Rotation;

    if (pose != mPose || mSeenRevision == 0) {
        // Equal poses leave nothing to blend across the jump.
        mPose = mPreviousPose = pose;
        mIsShownAtRest = true;
        DropActor();
    }
    mShownPose = written;
    mSeenRevision = transform.Revision();
}

void Body::PrepareStep(Simulation& simulation) {
    mWasStepped = true;
    if (!mActor && IsWithinWorld(mPose.Position) && std::isfinite(glm::length(mPose.Rotation))) {
        mActor = simulation.CreateActor(mPose, mDynamics, mParts);
        // CreateActor is not given the motion, so a new actor needs it even when nobody has set
        // one since.
        mIsPushed = true;
    }
    if (mActor && std::exchange(mIsPushed, false)) {
        mActor->SetMotion({mMotion.Linear * mDynamics.FreeToMove, mMotion.Angular * mDynamics.FreeToTurn});
    }
}

void Body::FinishStep() {
    // Comes before the return, so a body without a new pose has equal ends and Show brings it to
    // rest.
    mPreviousPose = mPose;
    if (!mActor || (mIsSleeping && !mActor->IsAwake())) return;
    mIsSleeping = !mActor->IsAwake();
    mPose = mActor->GetPose();
    mMotion = mIsSleeping ? Motion() : mActor->GetMotion();
    mIsShownAtRest = false;
}

void Body::Show(float ratio) {
    // Has to run before the writes below, which would otherwise cover what others wrote.
    FollowTransform();
    if (mIsShownAtRest) return;
    mIsShownAtRest = mPose == mPreviousPose;

    Transform& transform = GetTransform();
    const bool isBetween = ratio < 1 && !mIsShownAtRest;
    transform.SetPosition(isBetween ? Lerp(mPreviousPose.Position, mPose.Position, ratio) : mPose.Position);
    transform.SetRotation(isBetween ? Blend(mPreviousPose.Rotation, mPose.Rotation, ratio) : mPose.Rotation);
    // Read back after both writes, so that FollowTransform does not take them for someone else's.
    mShownPose = {transform.Position(), transform.Rotation()};
    mSeenRevision = transform.Revision();
}

void Body::DropActor() {
    mIsSleeping = false;
    if (mActor) World().Drop(mActor);
}

}  // namespace Engine
