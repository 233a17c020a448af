/*
 * Eases a control's looks and decides whether it can be used. WidgetSystem writes mIsPressed at
 * the start of a frame and calls Show before drawing; Show turns that flag into the sprung look,
 * and only then lets the subclass update its own parts in OnShow.
 */
#include "engine/Widgets/Control.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Widgets/CanvasGroup.h"
#include "engine/Widgets/WidgetSystem.h"

namespace Engine {
namespace {

constexpr float EaseRate = 22;  // Per second.
constexpr float SpringStiffness = 1500;
constexpr float SpringDamping = 42;
constexpr float SpringStepSeconds = 0.004f;
constexpr float PressedLookAfterglowSeconds = 0.04f;
constexpr float RestTolerance = 0.002f;  // Looks come to a true rest, so that the canvas stops changing.

}  // namespace

bool Control::CanBeUsed() const {
    for (const SceneObject* object = &GetObject(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable) return false;
    }
    return IsRunning() && IsInteractable;
}

void Control::Describe(Fields<Control>& fields) {
    fields.Add("IsInteractable", &Control::IsInteractable);
    fields.Add("PressedScale", &Control::PressedScale);
    fields.Add("PressedTint", &Control::PressedTint);
}

void Control::Show(float seconds) {
    mDisabledLook = Ease(mDisabledLook, !IsInteractable, seconds);
    SpringPressedLook(seconds);
    OnShow(seconds);
    mWasShown = true;
}

void Control::OnEnable() {
    WidgetSystem::Current().Controls.Join(*this);
}

void Control::OnDisable() {
    WidgetSystem::Current().Controls.Leave(*this);
    mIsPressed = false;
    mPressedLookSeconds = mPressedLook = mPressedLookSpeed = 0;
    mWasShown = false;
}

float Control::Ease(float look, float target, float seconds) const {
    // Until the first Show after enabling there is no earlier look to ease from, so it jumps to
    // the target.
    if (!mWasShown || std::abs(target - look) < RestTolerance) return target;
    // Exponential decay makes the pace independent of the frame rate: 1/60 s leaves exp(-22 / 60),
    // about 0.69, of the distance.
    return Lerp(target, look, std::exp(-EaseRate * seconds));
}

void Control::SpringPressedLook(float seconds) {
    mPressedLookSeconds = mIsPressed ? PressedLookAfterglowSeconds : std::max(0.0f, mPressedLookSeconds - seconds);
    const float target = mPressedLookSeconds > 0 ? 1 : 0;
    // The speed counts too, or the spring would be stopped while it swings through its target.
    if (std::abs(target - mPressedLook) + std::abs(mPressedLookSpeed) / SpringDamping < RestTolerance) {
        mPressedLook = target;
        mPressedLookSpeed = 0;
        return;
    }
    // Short steps keep this stiff spring stable in long frames: 0.01 s runs as 0.004, 0.004 and
    // 0.002.
    for (float left = seconds; left > 0; left -= SpringStepSeconds) {
        const float step = std::min(left, SpringStepSeconds);
        mPressedLookSpeed += (SpringStiffness * (target - mPressedLook) - SpringDamping * mPressedLookSpeed) * step;
        mPressedLook += mPressedLookSpeed * step;
    }
}

}  // namespace Engine
