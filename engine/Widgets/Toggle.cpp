/*
 * Flips the state on a click, and before each drawing eases one look between 0 and 1 that sets
 * both the opacity of OnLook and the knob's horizontal anchor.
 */
#include "engine/Widgets/Toggle.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Widgets/CanvasGroup.h"
#include "engine/Widgets/RectTransform.h"

namespace Engine {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Control>();
    fields.Add("IsOn", &Toggle::IsOn);
    fields.Add("OnChanged", &Toggle::OnChanged);
    fields.Add("OnLook", &Toggle::OnLook);
    fields.Add("Knob", &Toggle::Knob);
}

void Toggle::OnClicked() {
    IsOn = !IsOn;
    // Called after the flip, so that code reading IsOn finds the new state.
    OnChanged.Invoke(IsOn);
}

void Toggle::OnShow(float seconds) {
    mOnLook = Ease(mOnLook, IsOn, seconds);
    if (OnLook) OnLook->Opacity = mOnLook;
    if (Knob) Knob->SetAnchor({mOnLook, Knob->AnchorMin().y});
}

}  // namespace Engine
