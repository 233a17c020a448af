#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/Visuals/Motion/TransformMotionKeyframe.h"
#include "framework/Visuals/Motion/TransformMotionPhase.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Corvand::Visuals {

/// Plays a sequence of poses on a sprite. It is a field of some component, which calls Load once and UpdateMotion each
/// frame.
///
/// Its position counts phases: 1.5 is half-way from phase 1 to phase 2. Inside the delay it is minus the seconds left.
class TransformMotion {
public:
    using Keyframe = TransformMotionKeyframe;
    using Phase = TransformMotionPhase;

    std::string Name;
    std::shared_ptr<std::vector<Keyframe>> Keyframes;  ///< Null counts as empty, here and below.
    std::shared_ptr<std::vector<Phase>> Phases;
    Engine::Handle<AnySprite> TargetSprite;
    bool IsTargetModifier = false;  ///< Plays relative to the pose that the target has at Load.
    bool IsLocal = false;           ///< Sets the local position and rotation instead of those in the world.
    float MotionSpeed = 1;
    Engine::Vec3 AdditionalOffset;
    Keyframe Modifier{.Offset = Engine::Vec3(1)};  ///< Multiplies every pose.
    bool IsLooping = false;

    /// A motion at the same position that shares the source's keyframes and phases; it poses the target at once.
    /// Plain copying poses nothing, because the engine copies fields whenever it reads them.
    static TransformMotion CopyOf(const TransformMotion& source);

    /// Rewinds and stops, and drops or repairs phases with bad keys. With null the target stays as it is.
    void Load(AnySprite* sprite);
    /// Advances by this frame's time.
    void UpdateMotion();
    void StartMotion();
    void StopMotion();
    /// Playing. It stays so at the last phase.
    bool IsMotion() const { return mIsMotion; }
    /// Poses the target for the current position.
    void ProcessMotion();

    // Seconds, the delay included.
    float GetFullTime() const { return TimeOfPhase(LastIndex()); }
    float GetMotionTime() const;
    void SetMotionTime(float time);
    /// The delay.
    float TimeOffset() const { return mTimeOffset; }
    /// Ignored while playing past the start.
    void SetTimeOffset(float offset);

    float MotionPos() const { return std::max(0.0f, mMotionPos); }
    int MotionIndex() const { return Engine::TruncateToInt(MotionPos()); }
    // For these two, 0 is the start of the delay.
    void SetMotionPos(float pos);
    void SetMotionPos(int index);
    bool IsBegin() const { return mMotionPos < 1; }
    bool IsEnd() const { return Engine::TruncateToInt(mMotionPos) >= LastIndex(); }
    // False goes to the other end.
    void SetBegin(bool isBegin) { SetMotionPos(isBegin ? 0 : LastIndex()); }
    void SetEnd(bool isEnd) { SetBegin(!isEnd); }

    /// One of the two keyframes where that will do, else their blend, written into `empty`. Any of them may be null.
    /// Offset and scale overshoot for a ratio outside 0..1; angles take the shorter way.
    static const Keyframe* InterpolateKeyframes(Keyframe* empty, const Keyframe* k0, const Keyframe* k1, float ratio);
    /// The phase's pose; null when neither key exists.
    const Keyframe* InterpolateKeyframeFromPhase(Keyframe* empty, const Phase& phase) const;

    static void Describe(Engine::Fields<TransformMotion>& fields);

private:
    std::span<const Phase> PhaseList() const;
    /// 0 without phases.
    int LastIndex() const;
    const Keyframe* FindKeyframe(int index) const;
    float TimeOfPhase(int index) const;
    float PositionAt(float time) const;
    void RepairPhases();
    void AddTargetPoseToModifier();
    void PoseTarget(const Keyframe& pose) const;

    bool mIsMotion = false;
    float mMotionPos = 0;
    float mTimeOffset = 0;
};

}  // namespace Corvand::Visuals
