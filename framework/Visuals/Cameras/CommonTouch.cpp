/*
 * Turns the engine's finger and mouse input into one kind of touch value. SetTouch copies a
 * finger's data as it is, while SetMouse derives the phase from the button's state and the
 * movement from the Position kept since an earlier call.
 */
#include "framework/Visuals/Cameras/CommonTouch.h"

#include "engine/Device/Device.h"

namespace Corvand::Visuals {
namespace {

using enum CommonTouch::TouchPhases;

CommonTouch::TouchPhases PhaseOf(Engine::TouchPhase phase) {
    switch (phase) {
        case Engine::TouchPhase::Began: return Began;
        case Engine::TouchPhase::Moved: return Moved;
        case Engine::TouchPhase::Stationary: return Stationary;
        case Engine::TouchPhase::Ended: return Ended;
        case Engine::TouchPhase::Canceled: return Canceled;
    }
    return Invalid;
}

}  // namespace

void CommonTouch::Clear() {
    if (IsTouching()) Phase = Invalid;
}

void CommonTouch::SetTouch(const Engine::Touch& touch) {
    Phase = PhaseOf(touch.Phase);
    DeltaTime = touch.DeltaTime;
    TapCount = touch.TapCount;
    DeltaPosition = touch.DeltaPosition;
    FingerId = touch.FingerId;
    Position = touch.Position;
}

void CommonTouch::SetMouse(int buttonId) {
    if (buttonId != 0 && buttonId != 1) {
        Clear();
        return;
    }

    const Engine::Input& input = Engine::Device::Current().Input();
    const Engine::ButtonState button = input.Button(buttonId);
    if (button.WentDown) {
        Phase = Began;
    } else if (button.WentUp) {
        Phase = Ended;
    } else if (button.IsHeld) {
        Phase = Moved;
    } else {
        // Only button 0 stands for a hovering mouse. Button 1 at rest is Invalid, which leaves the
        // stored position untouched.
        Phase = buttonId == 0 ? Over : Invalid;
    }
    if (Phase == Invalid) return;

    FingerId = buttonId;
    // Needs the previous Position, so it comes before the update. A press starts at zero, as that
    // position may be old.
    DeltaPosition = Phase == Began ? Engine::Vec2() : input.PointerPosition() - Position;
    Position = input.PointerPosition();
}

}  // namespace Corvand::Visuals
