/*
 * Turns the pointer's place in the rectangle into a value, and shows the value through the anchors
 * of Fill and Knob. OnHeld stores the raw number; Value rounds and limits it on every read, so
 * changed limits take effect at once.
 */
#include "engine/Widgets/Slider.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Widgets/RectTransform.h"

namespace Engine {

Slider::Slider() {
    PressedScale = 1;  // The track must not move under the finger.
}

float Slider::Value() const {
    // Rounding comes before clamping, so a fractional limit holds: 9.8 rounds to 10, but a maximum
    // of 9.5 gives 9.5. The inner max keeps the bounds in order when MaxValue is below MinValue.
    return Clamp(IsWholeNumbers ? std::round(mValue) : mValue, MinValue, std::max(MinValue, MaxValue));
}

float Slider::Share() const {
    return MaxValue > MinValue ? Clamp01((Value() - MinValue) / (MaxValue - MinValue)) : 0;
}

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Control>();
    fields.Add("MinValue", &Slider::MinValue);
    fields.Add("MaxValue", &Slider::MaxValue);
    fields.Add("IsWholeNumbers", &Slider::IsWholeNumbers);
    fields.Add("Value", &Slider::Value, &Slider::SetValue);
    fields.Add("OnChanged", &Slider::OnChanged);
    fields.Add("Fill", &Slider::Fill);
    fields.Add("Knob", &Slider::Knob);
}

void Slider::OnHeld(const Vec2& share) {
    const float before = Value();
    SetValue(Lerp(MinValue, MaxValue, Clamp01(share.x)));
    // Compares rounded values: in whole numbers, a drag from 2.1 to 2.4 stays at 2 and calls
    // nothing.
    if (Value() != before) OnChanged.Invoke(Value());
}

void Slider::OnShow(float seconds) {
    // Follows the finger without lag during a press, and eases towards values set otherwise.
    mShownShare = IsPressed() ? Share() : Ease(mShownShare, Share(), seconds);
    if (Fill) {
        Fill->SetAnchorMax({mShownShare, Fill->AnchorMax().y});
        Fill->GetObject().SetActive(mShownShare > 0);
    }
    if (Knob) Knob->SetAnchor({mShownShare, Knob->AnchorMin().y});
}

}  // namespace Engine
