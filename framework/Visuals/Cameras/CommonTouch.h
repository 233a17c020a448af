#pragma once

#include "engine/Core/Maths.h"

namespace Engine {
struct Touch;
}  // namespace Engine

namespace Corvand::Visuals {

/// A finger or a mouse button during one frame, in pixels.
struct CommonTouch {
    enum class TouchPhases {
        Invalid,
        Over,  ///< A mouse is there, with no button held.
        Began,
        Stationary,
        Moved,
        Ended,
        Canceled
    };

    TouchPhases Phase = TouchPhases::Invalid;
    float DeltaTime = 0;  ///< Fingers only.
    int TapCount = 0;     ///< Fingers only.
    Engine::Vec2 DeltaPosition;
    int FingerId = 0;  ///< Or the mouse button's number.
    Engine::Vec2 Position;

    /// Includes the frame in which the touch ends.
    bool IsTouching() const { return Phase > TouchPhases::Over; }
    bool IsTouchingBegan() const { return Phase == TouchPhases::Began; }
    bool IsTouchingEnded() const { return Phase == TouchPhases::Ended; }

    /// Forgets a touch; a hovering mouse stays.
    void Clear();
    void SetTouch(const Engine::Touch& touch);
    /// Reads mouse button 0 or 1.
    void SetMouse(int buttonId);
};

}  // namespace Corvand::Visuals
