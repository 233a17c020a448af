#pragma once

#include "engine/Core/Color.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// A widget that answers presses in the object's rectangle. Its pressed and disabled looks apply to all the graphics
/// of its object and below. They are applied while drawing, so colours and scales stay free for clips and code.
class Control : public Component {
public:
    /// When false the control turns grey; it still takes presses, but does nothing.
    bool IsInteractable = true;
    float PressedScale = 0.93f;
    Color PressedTint{0.9f, 0.88f, 0.94f};

    bool IsPressed() const { return mIsPressed; }
    /// Running and interactable, in groups that are all interactable.
    bool CanBeUsed() const;

    /// How far each look has eased in, from 0 to 1. The first springs a little past both ends.
    float PressedLook() const { return mPressedLook; }
    float DisabledLook() const;

    static void Describe(Fields<Control>& fields);

protected:
    /// A press was released on the control.
    virtual void OnClicked() {}
    /// In every frame of a press. `share` is where the pointer is in the rectangle: (0, 0) is its bottom left.
    virtual void OnHeld(const Vec2& /*share*/) {}

    void OnFrame(float seconds) override;
    void OnDisable() override;

    /// False until a frame after the control has appeared: what is set by then shows at once, not easing in.
    bool IsSettled() const { return mFramesShown > 1; }
    /// Moves a look towards its target at the pace that all controls share, or at once when not settled.
    float Ease(float look, float target, float seconds) const;

private:
    friend class WidgetSystem;

    void SpringPressedLook(float seconds);

    bool mIsPressed = false;
    float mPressedLookSeconds = 0;  ///< For which the look still holds after the release, so that a quick tap shows.
    float mPressedLook = 0;
    float mPressedLookSpeed = 0;
    float mDisabledLook = 0;
    int mFramesShown = 0;  ///< Counts no further than 2.
};

}  // namespace Engine
