/*
 * Queues input as it arrives and publishes it, in order, at the start of a frame as states that
 * hold for that whole frame. BeginFrame() clears the last frame's changes, then hands events to
 * the Publish() overloads until one returns false; that event and those behind it wait for the
 * next frame. A button or key thus goes down or up at most once per frame, and a quick press is
 * not lost. The first finger also acts as button 0. Presses begun while an advertisement covers
 * the screen go to a second set of buttons, which Button() does not read.
 */
#include "engine/Input/Input.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float DoubleTapSeconds = 0.4f;
constexpr float DoubleTapPixels = 60;

bool HasChanged(const ButtonState& state) {
    return state.WentDown || state.WentUp;
}

/// False when the state has changed in this frame already.
bool TrySet(ButtonState& state, bool isDown) {
    // An event that asks for what already holds is used up without effect, such as a second press
    // of a held key.
    if (state.IsHeld == isDown) return true;
    if (HasChanged(state)) return false;
    state = {.WentDown = isDown, .IsHeld = isDown, .WentUp = !isDown};
    return true;
}

/// False when the state has changed in this frame already. A state that is not held has nothing to cancel.
bool TryCancel(ButtonState& state) {
    if (!state.IsHeld) return true;
    if (HasChanged(state)) return false;
    // WentUp stays unset, so that a canceled press is not taken for a completed one.
    state = {.WasCanceled = true};
    return true;
}

// Tells beforehand whether TryCancel() would succeed, without changing anything.
bool CanCancel(const ButtonState& state) {
    return !state.IsHeld || !HasChanged(state);
}

void ForgetChanges(std::span<ButtonState> states) {
    for (ButtonState& state : states) state = {.IsHeld = state.IsHeld};
}

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

ButtonState Input::Button(int button) const {
    // A number out of range reads as a button that is not held.
    return button >= 0 && button < ButtonCount ? mButtons[button] : ButtonState{};
}

ButtonState Input::Button(Key key) const {
    const auto index = static_cast<std::size_t>(key);
    return index < mKeys.size() ? mKeys[index] : ButtonState{};
}

void Input::TakePressForWidget() {
    // WentUp counts too: in the frame of its release the press can still be taken.
    if (mButtons[0].IsHeld || mButtons[0].WentUp) mTaker = PressTaker::Widget;
}

void Input::MovePointer(const Vec2& position) {
    mQueue.push_back(MoveEvent{position});
}

void Input::Press(const Vec2& position, int button) {
    mQueue.push_back(ButtonEvent{button, true, position});
}

void Input::Release(const Vec2& position, int button) {
    mQueue.push_back(ButtonEvent{button, false, position});
}

void Input::Release(int button) {
    mQueue.push_back(ButtonEvent{button, false, std::nullopt});
}

// The two events publish in different frames: the press sets WentDown in one, the release finds
// the button changed and waits, and the next frame shows WentUp.
void Input::Tap(const Vec2& position, int button) {
    Press(position, button);
    Release(position, button);
}

void Input::PressKey(Key key) {
    mQueue.push_back(KeyEvent{key, true});
}

void Input::ReleaseKey(Key key) {
    mQueue.push_back(KeyEvent{key, false});
}

void Input::BeginTouch(int fingerId, const Vec2& position) {
    mQueue.push_back(TouchEvent{fingerId, TouchPhase::Began, position});
}

void Input::MoveTouch(int fingerId, const Vec2& position) {
    mQueue.push_back(TouchEvent{fingerId, TouchPhase::Moved, position});
}

void Input::EndTouch(int fingerId, const Vec2& position) {
    mQueue.push_back(TouchEvent{fingerId, TouchPhase::Ended, position});
}

void Input::CancelTouch(int fingerId) {
    // A canceled finger has no place of its own; the touch keeps its last position.
    mQueue.push_back(TouchEvent{fingerId, TouchPhase::Canceled, std::nullopt});
}

void Input::CancelAll() {
    mQueue.push_back(CancelAllEvent{});
}

void Input::BeginFrame(float seconds) {
    ForgetLastFrame(seconds);
    auto next = mQueue.begin();
    while (next != mQueue.end() && std::visit([this](const auto& event) { return Publish(event); }, *next)) ++next;
    mQueue.erase(mQueue.begin(), next);
}

void Input::ForgetLastFrame(float seconds) {
    ForgetChanges(mButtons);
    ForgetChanges(mAdvertisementButtons);
    ForgetChanges(mKeys);
    // This looks at IsHeld alone, so the taker lasts through the frame that shows the release and
    // is forgotten one frame later.
    if (!mButtons[0].IsHeld && !mAdvertisementButtons[0].IsHeld) mTaker = PressTaker::Nobody;
    mIsPointerPinned = false;
    mFrameSeconds = seconds;
    mSecondsSinceTap += seconds;

    // A touch that is over has been visible for one frame by now.
    std::erase_if(mTouches, [](const Touch& touch) { return IsOver(touch.Phase); });
    for (Touch& touch : mTouches) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = {};
        touch.DeltaTime = seconds;
    }
}

bool Input::Publish(const MoveEvent& event) {
    // Once a button has changed, the pointer stays where that happened for the rest of the frame.
    // After a press at (10, 10), a move to (50, 10) waits, while one to (10, 10) passes.
    if (mIsPointerPinned && event.Position != mPointer) return false;
    mPointer = event.Position;
    return true;
}

bool Input::Publish(const ButtonEvent& event) {
    // An unknown button is dropped as published; returning false would hold up the queue for good.
    if (event.Button < 0 || event.Button >= ButtonCount) return true;
    ButtonState& game = mButtons[event.Button];
    ButtonState& advertisement = mAdvertisementButtons[event.Button];
    if (HasChanged(game) || HasChanged(advertisement)) return false;
    if (event.Position && !Publish(MoveEvent{*event.Position})) return false;

    // A release goes to whoever got the press. If an advertisement appears while the game's button
    // is held, the game still sees it go up, and the other way round.
    const bool isForAdvertisement = advertisement.IsHeld || (mIsCovered && !game.IsHeld);
    ButtonState& state = isForAdvertisement ? advertisement : game;
    // The result can be ignored, since neither state has changed in this frame.
    event.IsCanceled ? TryCancel(state) : TrySet(state, event.IsDown);
    mIsPointerPinned |= HasChanged(state);
    if (mAdvertisementButtons[0].WentDown) mTaker = PressTaker::Advertisement;
    return true;
}

bool Input::Publish(const KeyEvent& event) {
    const auto index = static_cast<std::size_t>(event.Code);
    return event.Code == Key::None || index >= mKeys.size() || TrySet(mKeys[index], event.IsDown);
}

bool Input::Publish(const TouchEvent& event) {
    const auto touch = std::ranges::find(mTouches, event.FingerId, &Touch::FingerId);
    const bool isListed = touch != mTouches.end();
    // A beginning or an end is shown for a whole frame, so the finger's next event waits. Moves do
    // merge: from (0, 0) by way of (5, 0) to (9, 0) gives one DeltaPosition of (9, 0).
    if (isListed && (touch->Phase == TouchPhase::Began || IsOver(touch->Phase))) return false;
    // The pointer goes first because it may refuse; the list is then still untouched when the
    // event is tried again.
    if (!PublishAsPointer(event)) return false;

    if (event.Phase == TouchPhase::Began) {
        // A finger put down on an advertisement is never listed, so its later events reach the
        // pointer only.
        if (isListed || mIsCovered) return true;
        mTouches.push_back({.FingerId = event.FingerId,
                            .Position = *event.Position,
                            .DeltaTime = mFrameSeconds,
                            .TapCount = CountTap(*event.Position)});
    } else if (isListed) {
        const Vec2 position = event.Position.value_or(touch->Position);
        touch->Phase = event.Phase;
        touch->DeltaPosition += position - touch->Position;
        touch->Position = position;
    }
    return true;
}

bool Input::PublishAsPointer(const TouchEvent& event) {
    if (event.Phase == TouchPhase::Began) {
        // A finger that joins others does not become the pointer, nor does it take over when the
        // first one lifts.
        const bool isFirst =
            !mPointerFinger && std::ranges::all_of(mTouches, [](const Touch& touch) { return IsOver(touch.Phase); });
        if (!isFirst) return true;
        if (!Publish(ButtonEvent{0, true, event.Position})) return false;
        // Set only after the press is published, or the retry in the next frame would no longer
        // count this finger as first.
        mPointerFinger = event.FingerId;
        return true;
    }
    if (mPointerFinger != event.FingerId) return true;
    if (event.Phase == TouchPhase::Moved) return Publish(MoveEvent{*event.Position});
    const bool isCanceled = event.Phase == TouchPhase::Canceled;
    if (!Publish(ButtonEvent{.Button = 0, .IsDown = false, .Position = event.Position, .IsCanceled = isCanceled})) {
        return false;
    }
    mPointerFinger.reset();
    return true;
}

bool Input::Publish(const CancelAllEvent&) {
    // All or nothing: it waits while anything that it would end has changed in this frame.
    const auto isTouchBeginning = [](const Touch& touch) { return touch.Phase == TouchPhase::Began; };
    if (!std::ranges::all_of(mButtons, CanCancel) || !std::ranges::all_of(mAdvertisementButtons, CanCancel) ||
        !std::ranges::all_of(mKeys, CanCancel) || std::ranges::any_of(mTouches, isTouchBeginning)) {
        return false;
    }
    std::ranges::for_each(mButtons, TryCancel);
    std::ranges::for_each(mAdvertisementButtons, TryCancel);
    std::ranges::for_each(mKeys, TryCancel);
    for (Touch& touch : mTouches) {
        // A touch that ended in this frame keeps its end and is not turned into a canceled one.
        if (!IsOver(touch.Phase)) touch.Phase = TouchPhase::Canceled;
    }
    // Fingers still on the screen no longer move the pointer; they have to lift and touch again.
    mPointerFinger.reset();
    return true;
}

// Counts touches that follow each other closely, each measured against the one before and not the
// first. Touches 0.3 seconds and 20 pixels apart count 1, 2, 3; after 0.5 seconds the count is 1
// again.
int Input::CountTap(const Vec2& position) {
    const bool isRepeat =
        mSecondsSinceTap <= DoubleTapSeconds && glm::distance(position, mTapPosition) <= DoubleTapPixels;
    mTapCount = isRepeat ? mTapCount + 1 : 1;
    mTapPosition = position;
    mSecondsSinceTap = 0;
    return mTapCount;
}

}  // namespace Engine
