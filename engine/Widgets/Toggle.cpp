#include "engine/Widgets/Toggle.h"

#include "engine/Scene/Scene.h"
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
    OnChanged.Invoke(IsOn);
}

void Toggle::OnAfterUpdate() {
    ShowState(GetScene().Time().FrameSeconds);
}

void Toggle::ShowState(float seconds) {
    mOnLook = Ease(mOnLook, IsOn, seconds);
    if (OnLook) OnLook->Opacity = mOnLook;
    if (Knob) {
        Knob->SetAnchorMin({mOnLook, Knob->AnchorMin().y});
        Knob->SetAnchorMax({mOnLook, Knob->AnchorMax().y});
    }
}

}  // namespace Engine
