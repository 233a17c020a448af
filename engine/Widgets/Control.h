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
    float DisabledLook() const { return mDisabledLook; }

    static void Describe(Fields<Control>& fields);

protected:
    /// A press was released on the control.
    virtual void OnClicked() {}
    /// In every frame of a press. `share` is where the pointer is in the rectangle: (0, 0) is its bottom left.
    virtual void OnHeld(const Vec2& /*share*/) {}
    /// Before every drawing, after all updates: brings the parts that show the control's state up to date.
    virtual void OnShow(float /*seconds*/) {}

    void OnEnable() override;
    void OnDisable() override;

    /// Moves a look towards its target at the pace that all controls share; at once when the control appears.
    float Ease(float look, float target, float seconds) const;

private:
    friend class WidgetSystem;

    void Show(float seconds);
    void SpringPressedLook(float seconds);

    bool mIsPressed = false;
    float mPressedLookSeconds = 0;  ///< For which the look still holds after the release, so that a quick tap shows.
    float mPressedLook = 0;
    float mPressedLookSpeed = 0;
    float mDisabledLook = 0;
    bool mWasShown = false;
};

}  // namespace Engine
