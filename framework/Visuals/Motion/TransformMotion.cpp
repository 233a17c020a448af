/*
 * Turns elapsed time into a fractional position in a list of phases, and that position into a pose
 * on the target sprite. Load has to run first: it rewinds, sets the delay and repairs the phases
 * that later steps index. While playing, an update converts the position to seconds, adds the
 * frame's share and converts back in SetMotionTime, which ends in ProcessMotion. Copies share
 * their keyframe and phase lists, so a list is replaced here and not edited in place.
 */
#include "framework/Visuals/Motion/TransformMotion.h"

#include <algorithm>

#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Maths.h"

namespace Corvand::Visuals {

using Engine::Clamp01;
using Engine::Lerp;

namespace {

/// Half a turn goes the positive way.
float LerpAngle(float from, float to, float ratio) {
    // A turn of 340 becomes -20. The result is not wrapped: from 350 with a turn of 20, ratio 0.5
    // gives 360.
    const float turn = Common::Toolkit::GetAngle360(to - from);
    return from + (turn > 180 ? turn - 360 : turn) * Clamp01(ratio);
}

float Eased(TransformMotionPhase::Interpolations interpolation, float fraction) {
    switch (interpolation) {
        // Ratio 0 makes InterpolateKeyframes hold the earlier pose until the index itself moves
        // on.
        case TransformMotionPhase::Interpolations::Discrete: return 0;
        case TransformMotionPhase::Interpolations::Smooth: return Common::Toolkit::GetSmoothRatio(fraction);
        default: return fraction;
    }
}

/// To the engine the list is a plain one, so a copied object gets its own.
template <class T>
void DescribeSharedList(Engine::Fields<TransformMotion>& fields, std::string_view name,
                        std::shared_ptr<std::vector<T>> TransformMotion::*list) {
    // Reading yields a copy, empty for a null list. Writing allocates a new list, so motions that
    // share the old one keep it.
    fields.Add(
        name, [list](const TransformMotion& motion) { return motion.*list ? *(motion.*list) : std::vector<T>(); },
        [list](TransformMotion& motion, std::vector<T> items) {
            motion.*list = std::make_shared<std::vector<T>>(std::move(items));
        });
}

}  // namespace

TransformMotion TransformMotion::CopyOf(const TransformMotion& source) {
    TransformMotion copy = source;
    copy.ProcessMotion();
    return copy;
}

void TransformMotion::Load(AnySprite* sprite) {
    if (sprite) TargetSprite = sprite;
    if (TargetSprite) TargetSprite->LoadComponent();

    mIsMotion = false;
    // Read before RepairPhases, so the first phase sets the delay even if it is then dropped for
    // its keys.
    mTimeOffset = PhaseList().empty() ? 0 : std::max(0.0f, PhaseList().front().Time);
    mMotionPos = -mTimeOffset;
    RepairPhases();
    // Has to precede ProcessMotion, which overwrites the pose read here. A second Load would add
    // the target's pose to the modifier again.
    if (TargetSprite && IsTargetModifier) AddTargetPoseToModifier();
    ProcessMotion();
}

void TransformMotion::UpdateMotion() {
    const float seconds = Engine::Scene::Current().Time().FrameSeconds;
    if (mIsMotion && seconds > 0) SetMotionTime(GetMotionTime() + seconds * MotionSpeed);
}

void TransformMotion::StartMotion() {
    // Resumes from the current position without rewinding, and does not start if keyframe 0 is
    // missing.
    if (mIsMotion || PhaseList().empty() || !FindKeyframe(0)) return;
    mIsMotion = true;
    ProcessMotion();
}

void TransformMotion::StopMotion() {
    if (!mIsMotion) return;
    mIsMotion = false;
    ProcessMotion();
}

void TransformMotion::ProcessMotion() {
    const std::span<const Phase> phases = PhaseList();
    if (phases.empty() || !TargetSprite) return;
    const int index = std::min(MotionIndex(), LastIndex());

    Keyframe here, next, between;
    // The pose may point into the keyframe list or at one of these locals, so it is used before
    // they go. Position 1.25 blends phases 1 and 2 by the eased 0.25; during the delay MotionPos
    // is 0, which shows phase 0.
    const Keyframe* pose = InterpolateKeyframeFromPhase(&here, phases[index]);
    if (index < LastIndex()) {
        const float ratio = Eased(phases[index].Interpolation, MotionPos() - static_cast<float>(index));
        pose = InterpolateKeyframes(&between, pose, InterpolateKeyframeFromPhase(&next, phases[index + 1]), ratio);
    }
    if (pose) PoseTarget(*pose);
}

// The inverse of PositionAt. With a delay of 2 and then phases of 1 and 4 seconds, position 1.5 is
// 2 + 1 + 0.5 * 4 = 5 seconds, and position -0.5 is 1.5 seconds.
float TransformMotion::GetMotionTime() const {
    if (mMotionPos <= 0) return mMotionPos + mTimeOffset;
    const int index = MotionIndex();
    if (index >= LastIndex()) return GetFullTime();
    return TimeOfPhase(index) + (mMotionPos - static_cast<float>(index)) * PhaseList()[index + 1].Time;
}

void TransformMotion::SetMotionTime(float time) {
    if (IsLooping) {
        const float full = GetFullTime();
        // The full time includes the delay, so each round waits again: with 7 seconds in all and a
        // delay of 2, time 7.5 becomes 0.5, which is position -1.5. A full time of 0 would make
        // fmod return NaN.
        if (time >= full && full > 0) time = std::fmod(time, full);
        if (time < 0) time += full;
    }
    mMotionPos = PhaseList().empty() ? 0 : PositionAt(std::max(0.0f, time));
    ProcessMotion();
}

void TransformMotion::SetTimeOffset(float offset) {
    if (mIsMotion && mMotionPos > 0) return;
    mTimeOffset = std::max(0.0f, offset);
    // A motion still waiting starts the new delay from its beginning.
    if (mMotionPos <= 0) mMotionPos = -mTimeOffset;
}

void TransformMotion::SetMotionPos(float pos) {
    if (pos == 0 || std::isnan(pos)) {
        mMotionPos = -mTimeOffset;
    } else {
        // A negative value passes through as seconds left of the delay. With last index 3, 4.2
        // becomes 3, while 3.5 is kept and still shows phase 3.
        mMotionPos = Engine::TruncateToInt(pos) > LastIndex() ? static_cast<float>(LastIndex()) : pos;
    }
    ProcessMotion();
}

void TransformMotion::SetMotionPos(int index) {
    SetMotionPos(static_cast<float>(Engine::Clamp(index, 0, LastIndex())));
}

const TransformMotionKeyframe* TransformMotion::InterpolateKeyframes(Keyframe* empty, const Keyframe* k0,
                                                                     const Keyframe* k1, float ratio) {
    // Ratio 0 returns k0 even when it is null; at other ratios k1 stands in for a missing k0.
    // Nothing is copied, so the result lives no longer than the keyframe it points to.
    if (!k1 || ratio == 0) return k0;
    if (!k0 || ratio == 1) return k1;
    if (!empty) return k0;
    empty->Offset = Lerp(k0->Offset, k1->Offset, ratio);
    empty->Scale = Lerp(k0->Scale, k1->Scale, ratio);
    for (int axis = 0; axis < 3; ++axis)
        empty->Rotation[axis] = LerpAngle(k0->Rotation[axis], k1->Rotation[axis], ratio);
    // Unlike offset and scale, this may not overshoot: from 0.2 to 0.8 at ratio 1.5 gives 1.1, cut
    // to 1.
    empty->Transparency = Clamp01(Lerp(k0->Transparency, k1->Transparency, ratio));
    return empty;
}

const TransformMotionKeyframe* TransformMotion::InterpolateKeyframeFromPhase(Keyframe* empty,
                                                                             const Phase& phase) const {
    return InterpolateKeyframes(empty, FindKeyframe(phase.Key0), FindKeyframe(phase.Key1), phase.Ratio);
}

void TransformMotion::Describe(Engine::Fields<TransformMotion>& fields) {
    fields.Add("Name", &TransformMotion::Name);
    DescribeSharedList(fields, "Keyframes", &TransformMotion::Keyframes);
    DescribeSharedList(fields, "Phases", &TransformMotion::Phases);
    fields.Add("TargetSprite", &TransformMotion::TargetSprite);
    fields.Add("IsTargetModifier", &TransformMotion::IsTargetModifier);
    fields.Add("IsLocal", &TransformMotion::IsLocal);
    fields.Add("MotionSpeed", &TransformMotion::MotionSpeed);
    fields.Add("AdditionalOffset", &TransformMotion::AdditionalOffset);
    fields.Add("Modifier", &TransformMotion::Modifier);
    fields.Add("IsLooping", &TransformMotion::IsLooping);
}

std::span<const TransformMotionPhase> TransformMotion::PhaseList() const {
    return Phases ? *Phases : std::span<const Phase>();
}

int TransformMotion::LastIndex() const {
    // The cast comes before the subtraction because an unsigned size of 0 would wrap round. An
    // empty list also gives 0, so callers check for that before indexing.
    return std::max(static_cast<int>(PhaseList().size()) - 1, 0);
}

const TransformMotionKeyframe* TransformMotion::FindKeyframe(int index) const {
    return Keyframes && index >= 0 && index < std::ssize(*Keyframes) ? &(*Keyframes)[index] : nullptr;
}

float TransformMotion::TimeOfPhase(int index) const {
    // Starts from the delay and skips the Time of phase 0, because SetTimeOffset may have changed
    // the delay since Load.
    float time = mTimeOffset;
    for (int i = 1; i <= index; ++i) time += PhaseList()[i].Time;
    return time;
}

float TransformMotion::PositionAt(float time) const {
    if (time < mTimeOffset) return time - mTimeOffset;
    float reached = mTimeOffset;
    for (int index = 0; index < LastIndex(); ++index) {
        const float duration = PhaseList()[index + 1].Time;
        // The time is never below what has been reached, so a phase of 0 seconds fails this test
        // and is passed over without dividing by zero.
        if (time < reached + duration) return static_cast<float>(index) + (time - reached) / duration;
        reached += duration;
    }
    return static_cast<float>(LastIndex());
}

void TransformMotion::RepairPhases() {
    std::vector<Phase> kept;
    for (Phase phase : PhaseList()) {
        if (!FindKeyframe(phase.Key0)) continue;
        // With both keys equal, the phase's Ratio no longer affects its pose.
        if (!FindKeyframe(phase.Key1)) phase.Key1 = phase.Key0;
        phase.Time = std::max(0.0f, phase.Time);
        kept.push_back(phase);
    }
    // The list is swapped only if something changed; otherwise this motion goes on sharing it with
    // its copies.
    if (!std::ranges::equal(kept, PhaseList())) Phases = std::make_shared<std::vector<Phase>>(std::move(kept));
}

void TransformMotion::AddTargetPoseToModifier() {
    const Engine::Transform& target = TargetSprite->GetTransform();
    // The position goes here and not into Modifier.Offset, which is a factor for the keyframes'
    // offsets.
    AdditionalOffset += IsLocal ? target.LocalPosition() : target.Position();
    Modifier.Rotation += IsLocal ? target.LocalEulerAngles() : target.EulerAngles();
    Modifier.Scale *= IsLocal ? target.LocalScale() : target.WorldScale();
}

void TransformMotion::PoseTarget(const Keyframe& pose) const {
    Engine::Transform& target = TargetSprite->GetTransform();
    // Scaled first, then shifted: an offset of 2 with factor 3 and an additional 1 gives 7.
    const Engine::Vec3 position = pose.Offset * Modifier.Offset + AdditionalOffset;
    const Engine::Quat rotation = Engine::FromEuler(pose.Rotation) * Engine::FromEuler(Modifier.Rotation);
    if (IsLocal) {
        target.SetLocalPosition(position);
        target.SetLocalRotation(rotation);
    } else {
        target.SetPosition(position);
        target.SetRotation(rotation);
    }
    // Scale and transparency are set locally whatever IsLocal says.
    target.SetLocalScale(pose.Scale * Modifier.Scale);
    TargetSprite->SetLocalTransparency(pose.Transparency * Modifier.Transparency);
}

}  // namespace Corvand::Visuals
