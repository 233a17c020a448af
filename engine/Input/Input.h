#pragma once

#include <array>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/Core/Maths.h"
#include "engine/Input/Key.h"

namespace Engine {

/// A button or key during one frame.
struct ButtonState {
    bool WentDown = false;
    bool IsHeld = false;  ///< True in the frame in which it went down, false in the one in which it went up.
    bool WentUp = false;
    /// It stopped being held without being let go where the game could see it, as when the window went away while
    /// it was held. Nothing should act on such an end as on a release, so WentUp stays false in its frame.
    bool WasCanceled = false;

    bool operator==(const ButtonState&) const = default;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    Vec2 DeltaPosition;   ///< Since the last frame.
    float DeltaTime = 0;  ///< Seconds since the last frame.
    int TapCount = 1;     ///< 2 for the second touch of a double tap, and so on.
};

enum class PressTaker { Nobody, Widget, Advertisement };

/// The pointer, keys and touches of the current frame. Positions are pixels from the screen's bottom left.
///
/// Events are queued, and published when a frame begins. None is lost: an event that would hide another of the same
/// frame waits for the next one. So a tap always takes two frames, and in each the pointer is where it happened.
class Input {
public:
    static constexpr int ButtonCount = 3;

    /// 0 is the left button and also the first finger, 1 the right button, 2 the middle one.
    ButtonState Button(int button = 0) const;
    ButtonState Button(Key key) const;
    Vec2 PointerPosition() const { return mPointer; }
    /// Oldest first. A lifted finger is listed one last time, as Ended or Canceled.
    std::span<const Touch> Touches() const { return mTouches; }

    /// Who took the present press of button 0. It holds from the frame of the press to that of the release.
    PressTaker PressTakenBy() const { return mTaker; }
    bool IsPressTaken() const { return mTaker != PressTaker::Nobody; }
    /// For the widgets. Button() still shows such a press.
    void TakePressForWidget();

    /// While an advertisement covers the screen, presses and touches that begin are its own until they end: Button()
    /// and Touches() never show them.
    void SetCoveredByAdvertisement(bool isCovered) { mIsCovered = isCovered; }
    /// Button 0 as the advertisement sees it.
    ButtonState AdvertisementButton() const { return mAdvertisementButtons[0]; }

    // Events, from the window or from a test.
    void MovePointer(const Vec2& position);
    void Press(const Vec2& position, int button = 0);
    void Release(const Vec2& position, int button = 0);
    /// Where the pointer then is.
    void Release(int button = 0);
    void Tap(const Vec2& position, int button = 0);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void BeginTouch(int fingerId, const Vec2& position);
    void MoveTouch(int fingerId, const Vec2& position);
    void EndTouch(int fingerId, const Vec2& position);
    /// Ends the finger without a release. When it is the one that acts as button 0, that button is canceled too.
    void CancelTouch(int fingerId);
    /// Cancels every button, key and finger that is held when its turn in the queue comes: the window can no longer
    /// see their release.
    void CancelAll();

    /// Publishes the queued events. `seconds` have passed since the last frame.
    void BeginFrame(float seconds);

private:
    struct MoveEvent {
        Vec2 Position;
    };
    struct ButtonEvent {
        int Button;
        bool IsDown;
        std::optional<Vec2> Position;
        bool IsCanceled = false;  ///< An end that is no release; IsDown is false then.
    };
    struct KeyEvent {
        Key Code;
        bool IsDown;
    };
    struct TouchEvent {
        int FingerId;
        TouchPhase Phase;
        std::optional<Vec2> Position;
    };
    struct CancelAllEvent {};
    using Event = std::variant<MoveEvent, ButtonEvent, KeyEvent, TouchEvent, CancelAllEvent>;

    void ForgetLastFrame(float seconds);
    // Each answers false, having changed nothing, when its event has to wait for the next frame.
    bool Publish(const MoveEvent& event);
    bool Publish(const ButtonEvent& event);
    bool Publish(const KeyEvent& event);
    bool Publish(const TouchEvent& event);
    bool Publish(const CancelAllEvent& event);
    bool PublishAsPointer(const TouchEvent& event);
    int CountTap(const Vec2& position);

    std::vector<Event> mQueue;
    std::array<ButtonState, ButtonCount> mButtons;
    std::array<ButtonState, ButtonCount> mAdvertisementButtons;
    std::array<ButtonState, NamesOf(Key{}).size()> mKeys;
    Vec2 mPointer;
    bool mIsPointerPinned = false;  ///< A button changed in this frame, at mPointer.
    PressTaker mTaker = PressTaker::Nobody;
    bool mIsCovered = false;

    std::vector<Touch> mTouches;
    std::optional<int> mPointerFinger;  ///< The finger that acts as button 0.
    float mFrameSeconds = 0;
    float mSecondsSinceTap = Infinity;
    Vec2 mTapPosition;
    int mTapCount = 0;
};

}  // namespace Engine
