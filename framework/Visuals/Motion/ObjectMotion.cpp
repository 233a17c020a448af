/*
 * Moves an object between a start and an end pose and makes other motions follow its clock.
 * CurrentState is the pose that the motion leaves and mStateRatio the share of the way to the
 * other one; a positive GeneralMotionSpeed goes there and a negative one comes back. A frame or
 * physics step calls Advance, which changes the ratio, ShowProgress settles an arrival, and Apply
 * writes the transform and then calls ParentMotion on the sub motions, which apply themselves in
 * turn.
 */
#include "framework/Visuals/Motion/ObjectMotion.h"

#include "engine/Core/ScopedValue.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/SceneObject.h"
#include "framework/Common/Toolkit/Maths.h"

namespace Corvand::Visuals {

using Engine::Quat;
using Engine::Vec3;

namespace {

CurrentStates Opposite(CurrentStates state) {
    return state == CurrentStates::Start ? CurrentStates::End : CurrentStates::Start;
}

bool IsSet(const Vec3& value) {
    return !Common::Toolkit::IsZero(value - ObjectMotion::InvalidVector3);
}

bool IsSet(const Quat& value) {
    return !Common::Toolkit::IsZero(ObjectMotion::ToVector4(value) - ObjectMotion::InvalidVector4);
}

// Without a curve the ratio is eased at both ends: 0.25 gives about 0.16, and 0.5 gives 0.5. The
// clamp stops a curve from going past either pose.
float Ease(const ObjectMotion::EasingCurve& curve, float ratio) {
    return Engine::Clamp01(curve ? curve->At(ratio).x : ratio * ratio * (3 - 2 * ratio));
}

Vec3 Mix(const Vec3& from, const Vec3& to, float ratio) {
    return Engine::Lerp(from, to, ratio);
}

Quat Mix(const Quat& from, const Quat& to, float ratio) {
    return Engine::Blend(from, to, ratio);
}

}  // namespace

// From the state End the two values change places, so a ratio of 0.25 is then a quarter of the way
// from the end to the start. At 0 and 1 no curve is asked, so the poses are met exactly, whatever
// the curve gives there.
template <class Value>
Value ObjectMotion::Between(const Value& start, const Value& end, bool hasOwnCurve, const EasingCurve& ownCurve) const {
    const Value& from = CurrentState == CurrentStates::Start ? start : end;
    const Value& to = CurrentState == CurrentStates::Start ? end : start;
    if (mStateRatio <= 0) return from;
    if (mStateRatio >= 1) return to;
    return Mix(from, to, Ease(hasOwnCurve ? ownCurve : GeneralMotionCurve, mStateRatio));
}

template <class Visit>
void ObjectMotion::ForEachSubMotion(const Visit& visit) const {
    if (!HasSubMotions) return;
    // Only direct children are visited; deeper motions are reached when a child applies itself and
    // has sub motions of its own.
    for (const Engine::Transform& child : GetTransform().Children()) {
        if (auto* motion = child.GetObject().GetComponent<ObjectMotion>()) visit(*motion);
    }
    for (const auto& component : GetObject().Components()) {
        auto* motion = dynamic_cast<ObjectMotion*>(component.get());
        if (motion && motion != this && !motion->IsDoomed()) visit(*motion);
    }
}

Engine::SceneObject& ObjectMotion::Target() const {
    return TargetObject ? *TargetObject : GetObject();
}

void ObjectMotion::SetAtStart(bool isAtStart) {
    if (isAtStart) SetToStart();
}

void ObjectMotion::SetAtEnd(bool isAtEnd) {
    if (isAtEnd) SetToEnd();
}

void ObjectMotion::StartProgress(States toState) {
    if (toState != States::None) {
        // Going back to the state that was left needs a negative speed: from Start, a request for
        // End gives a positive one and a request for Start a negative one. Only the sign changes,
        // so a speed of 0 stays 0.
        const bool isReturning = (toState == States::Start) == (CurrentState == CurrentStates::Start);
        GeneralMotionSpeed = std::abs(GeneralMotionSpeed) * (isReturning ? -1.0f : 1.0f);
    }
    mIsPlaying = true;
    Apply();
}

void ObjectMotion::SetStateRatio(float ratio) {
    if (ratio == mStateRatio) return;
    if (ratio > 0 && ratio < 1) {
        mStateRatio = ratio;
        ShowProgress();
    } else {
        // Either end is stored as a state with ratio 0: a ratio of 1 from Start becomes the state
        // End.
        JumpTo(ratio >= 1 ? Opposite(CurrentState) : CurrentState);
    }
}

std::vector<ObjectMotion*> ObjectMotion::SubMotions() const {
    std::vector<ObjectMotion*> motions;
    ForEachSubMotion([&motions](ObjectMotion& motion) { motions.push_back(&motion); });
    return motions;
}

void ObjectMotion::ParentMotion(const ObjectMotion& parent) {
    // A motion that plays by itself keeps its own clock. The check of mIsDriving breaks the circle
    // of two motions on one object that count each other as sub motions.
    if (mIsPlaying || mIsDriving) return;
    CurrentState = parent.CurrentState;
    // The way back is the way out in reverse.
    const float begin = CurrentState == CurrentStates::Start
                            ? StartAtParentTime
                            : parent.GeneralMotionTime - (StartAtParentTime + GeneralMotionTime);
    // For a parent of 10 seconds and a motion of 3 that starts at 2, begin is 2 on the way out and
    // 5 on the way back. At a parent ratio of 0.6 on the way back, 1 of the 3 seconds has passed.
    const float elapsed = parent.mStateRatio * parent.GeneralMotionTime - begin;
    // Before its turn the elapsed time is negative and the ratio stays 0. A motion without length
    // switches as soon as its moment has passed.
    mStateRatio = GeneralMotionTime > 0 ? Engine::Clamp01(elapsed / GeneralMotionTime) : elapsed > 0 ? 1 : 0;
    Apply();
}

void ObjectMotion::Describe(Engine::Fields<ObjectMotion>& fields) {
    fields.Add("TargetObject", &ObjectMotion::TargetObject);
    fields.Add("position_Start", &ObjectMotion::position_Start);
    fields.Add("position_End", &ObjectMotion::position_End);
    fields.Add("rotation_Start", &ObjectMotion::rotation_Start);
    fields.Add("rotation_End", &ObjectMotion::rotation_End);
    fields.Add("scale_Start", &ObjectMotion::scale_Start);
    fields.Add("scale_End", &ObjectMotion::scale_End);
    fields.Add("CurrentState", &ObjectMotion::CurrentState);
    fields.Add("onStartState", &ObjectMotion::onStartState);
    fields.Add("GeneralMotionSpeed", &ObjectMotion::GeneralMotionSpeed);
    fields.Add("GeneralMotionTime", &ObjectMotion::GeneralMotionTime);
    fields.Add("StartAtParentTime", &ObjectMotion::StartAtParentTime);
    fields.Add("HasSubMotions", &ObjectMotion::HasSubMotions);
    fields.Add("GeneralMotionCurve", &ObjectMotion::GeneralMotionCurve);
    fields.Add("CustomPositionTween", &ObjectMotion::CustomPositionTween);
    fields.Add("CustomRotationTween", &ObjectMotion::CustomRotationTween);
    fields.Add("CustomScaleTween", &ObjectMotion::CustomScaleTween);
    fields.Add("MotionCurvePosition", &ObjectMotion::MotionCurvePosition);
    fields.Add("MotionCurveRotation", &ObjectMotion::MotionCurveRotation);
    fields.Add("MotionCurveScale", &ObjectMotion::MotionCurveScale);
    fields.Add("GeneralOrderIndex", &ObjectMotion::GeneralOrderIndex);
    fields.Add("CustomChildTween", &ObjectMotion::CustomChildTween);
    fields.Add("MotionCurveChild", &ObjectMotion::MotionCurveChild);
    fields.Add("_RunMode", &ObjectMotion::mRunMode);
    fields.AddOperation("SetToStart", &ObjectMotion::SetToStart);
    fields.AddOperation("SetToEnd", &ObjectMotion::SetToEnd);
    fields.AddOperation("SetGoingToStart", &ObjectMotion::SetGoingToStart);
    fields.AddOperation("SetGoingToEnd", &ObjectMotion::SetGoingToEnd);
    fields.AddOperation("StopProgress", &ObjectMotion::StopProgress);
}

void ObjectMotion::OnFrame(float seconds) {
    // This and OnPhysicsStep answer to different run modes, so a motion is never advanced by both
    // clocks.
    if (mRunMode == Visuals::RunMode::EachFrame) Advance(seconds);
}

void ObjectMotion::OnPhysicsStep(float seconds) {
    if (mRunMode == Visuals::RunMode::EachPhysicsStep) Advance(seconds);
}

bool ObjectMotion::IsGoingTo(CurrentStates state) const {
    return mIsPlaying && (state == CurrentState ? GeneralMotionSpeed < 0 : GeneralMotionSpeed > 0);
}

void ObjectMotion::JumpTo(CurrentStates state) {
    CurrentState = state;
    mStateRatio = 0;
    Apply();
}

void ObjectMotion::Advance(float seconds) {
    if (!mIsPlaying || GeneralMotionSpeed == 0) return;
    // With a time of 2 seconds and a speed of 1, half a second adds 0.25. Without a time, one step
    // covers the whole way.
    const float step =
        GeneralMotionTime > 0 ? seconds / GeneralMotionTime * GeneralMotionSpeed : glm::sign(GeneralMotionSpeed);
    mStateRatio = Engine::Clamp01(mStateRatio + step);
    ShowProgress();
}

void ObjectMotion::ShowProgress() {
    if (!mIsPlaying || GeneralMotionSpeed == 0) return;
    // Ratio 1 from Start becomes ratio 0 from End, which is the same pose, and the turned speed
    // lets the next check stop the motion. That is why this check comes first.
    if (GeneralMotionSpeed > 0 && mStateRatio >= 1) {
        // Seen from the new state, the direction that it came in is a return.
        CurrentState = Opposite(CurrentState);
        GeneralMotionSpeed = -GeneralMotionSpeed;
        mStateRatio = 0;
    }
    if (GeneralMotionSpeed < 0 && mStateRatio <= 0) mIsPlaying = false;
    Apply();
}

void ObjectMotion::Apply() {
    Engine::Transform& target = Target().GetTransform();
    // A position with only one end set leaves the target's own untouched; rotation and scale
    // follow the same rule.
    if (IsSet(position_Start) && IsSet(position_End)) {
        target.SetLocalPosition(Between(position_Start, position_End, CustomPositionTween, MotionCurvePosition));
    }
    if (IsSet(rotation_Start) && IsSet(rotation_End)) {
        target.SetLocalRotation(Between(rotation_Start, rotation_End, CustomRotationTween, MotionCurveRotation));
    }
    if (IsSet(scale_Start) && IsSet(scale_End)) {
        target.SetLocalScale(Between(scale_Start, scale_End, CustomScaleTween, MotionCurveScale));
    }

    // The motion's own pose has been written by now, so a sub motion with the same target has the
    // last word.
    const Engine::ScopedValue driving(mIsDriving, true);
    ForEachSubMotion([this](ObjectMotion& motion) { motion.ParentMotion(*this); });
}

}  // namespace Corvand::Visuals
