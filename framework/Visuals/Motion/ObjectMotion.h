#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Animation/Curve.h"
#include "engine/Scene/Component.h"

namespace Corvand::Visuals {

enum class CurrentStates { Start, End };
constexpr auto NamesOf(CurrentStates) {
    return std::array{"Start", "End"};
}

/// Where a motion is sent. None keeps its direction.
enum class States { Start, End, None };

enum class RunMode { EachFrame, EachPhysicsStep };
constexpr auto NamesOf(RunMode) {
    return std::array{"EachFrame", "EachPhysicsStep"};
}

/// Moves an object between two local poses, forth and back on request.
///
/// Its progress is a state and a ratio: 0 is that state's pose and 1 the other's. Arriving flips the state, so a motion
/// at rest has the ratio 0. A positive speed leaves the state and a negative one returns to it.
class ObjectMotion : public Engine::Component {
public:
    /// From progress to eased progress, both 0 to 1. Without a curve it eases in and out, as 3t^2 - 2t^3.
    using EasingCurve = std::optional<Engine::Curve>;

    // A channel with one of these at either end is left alone.
    static inline const Engine::Vec3 InvalidVector3{0, 0, 99999};
    static inline const Engine::Vec4 InvalidVector4{0, 0, 0, 0};
    static inline const Engine::Quat InvalidQuaternion{0, 0, 0, 0};

    Engine::Handle<Engine::SceneObject> TargetObject;  ///< Its own object when there is none.
    Engine::Vec3 position_Start = InvalidVector3;
    Engine::Vec3 position_End = InvalidVector3;
    Engine::Quat rotation_Start = InvalidQuaternion;
    Engine::Quat rotation_End = InvalidQuaternion;
    Engine::Vec3 scale_Start = InvalidVector3;
    Engine::Vec3 scale_End = InvalidVector3;

    CurrentStates CurrentState = CurrentStates::Start;
    CurrentStates onStartState = CurrentStates::Start;  ///< Taken before the first frame.
    float GeneralMotionSpeed = 1;
    float GeneralMotionTime = 1;  ///< Seconds for the whole way at speed 1. If not positive, one step.
    float StartAtParentTime = 0;  ///< As a sub-motion: the second of the parent's way out at which this one sets off.
    bool HasSubMotions = false;

    EasingCurve GeneralMotionCurve;
    // Each of these switches gives its channel a curve of its own.
    bool CustomPositionTween = false;
    bool CustomRotationTween = false;
    bool CustomScaleTween = false;
    EasingCurve MotionCurvePosition;
    EasingCurve MotionCurveRotation;
    EasingCurve MotionCurveScale;

    // Settings that scenes may carry; they have no effect.
    int GeneralOrderIndex = -1;
    bool CustomChildTween = false;
    EasingCurve MotionCurveChild;

    Engine::SceneObject& Target() const;
    Visuals::RunMode RunMode() const { return mRunMode; }
    void SetRunMode(Visuals::RunMode mode) { mRunMode = mode; }

    // Jumping to an end does not stop a motion that is playing.
    void SetToStart() { JumpTo(CurrentStates::Start); }
    void SetToEnd() { JumpTo(CurrentStates::End); }
    bool IsAtStart() const { return CurrentState == CurrentStates::Start && mStateRatio == 0; }
    bool IsAtEnd() const { return CurrentState == CurrentStates::End && mStateRatio == 0; }
    /// False does nothing, here and below.
    void SetAtStart(bool isAtStart);
    void SetAtEnd(bool isAtEnd);

    /// Sets off, or turns round on the way.
    void StartProgress(States toState);
    void StopProgress() { mIsPlaying = false; }
    bool IsPlaying() const { return mIsPlaying; }
    bool IsGoingToStart() const { return IsGoingTo(CurrentStates::Start); }
    bool IsGoingToEnd() const { return IsGoingTo(CurrentStates::End); }
    // For these three, false stops.
    void SetPlaying(bool isPlaying) { isPlaying ? StartProgress(States::None) : StopProgress(); }
    void SetGoingToStart(bool isGoing) { isGoing ? StartProgress(States::Start) : StopProgress(); }
    void SetGoingToEnd(bool isGoing) { isGoing ? StartProgress(States::End) : StopProgress(); }

    /// Away from its state's pose, whether playing or stopped.
    bool IsMotion() const { return mStateRatio > 0; }
    float StateRatio() const { return mStateRatio; }
    /// 1 or more flips the state. A ratio between the ends is shown only while playing.
    void SetStateRatio(float ratio);

    /// With HasSubMotions: the first motion of each direct child, then the other motions of this object.
    std::vector<ObjectMotion*> SubMotions() const;
    /// Takes the pose for the parent's progress, unless this motion is playing by itself.
    void ParentMotion(const ObjectMotion& parent);

    static Engine::Vec4 ToVector4(const Engine::Quat& rotation) {
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }

    static void Describe(Engine::Fields<ObjectMotion>& fields);

protected:
    void OnFirstFrame() override { JumpTo(onStartState); }
    void OnFrame(float seconds) override;
    void OnPhysicsStep(float seconds) override;

private:
    bool IsGoingTo(CurrentStates state) const;
    void JumpTo(CurrentStates state);
    void Advance(float seconds);
    /// While playing: takes the pose, and stops on arrival.
    void ShowProgress();
    void Apply();
    template <class Value>
    Value Between(const Value& start, const Value& end, bool hasOwnCurve, const EasingCurve& ownCurve) const;
    template <class Visit>
    void ForEachSubMotion(const Visit& visit) const;

    Visuals::RunMode mRunMode = Visuals::RunMode::EachPhysicsStep;
    float mStateRatio = 0;
    bool mIsPlaying = false;
    bool mIsDriving = false;  ///< Two motions of one object can be each other's sub-motions.
};

}  // namespace Corvand::Visuals
