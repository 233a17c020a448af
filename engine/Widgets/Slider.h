#pragma once

#include "engine/Scene/Binding.h"
#include "engine/Widgets/Control.h"

namespace Engine {

class RectTransform;

/// A value from left to right across the object's rectangle. In a group that takes no presses it is a progress bar.
class Slider final : public Control {
public:
    float MinValue = 0;
    float MaxValue = 1;
    bool IsWholeNumbers = false;
    Binding OnChanged;           ///< Called with the new value when the player has changed it.
    Handle<RectTransform> Fill;  ///< Its right anchor follows the value; hidden at the minimum.
    Handle<RectTransform> Knob;  ///< Its anchors follow the value.

    Slider();

    /// Always within the present limits.
    float Value() const;
    /// Does not call OnChanged.
    void SetValue(float value) { mValue = value; }
    /// From 0 at the minimum to 1 at the maximum; 0 when there is nothing between them.
    float Share() const;

    static void Describe(Fields<Slider>& fields);

protected:
    void OnHeld(const Vec2& share) override;
    void OnShow(float seconds) override;

private:
    float mValue = 0;
    float mShownShare = 0;
};

}  // namespace Engine
