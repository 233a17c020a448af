/*
 * Runs a binding on a click, after moving the chosen mark to the clicked button among its
 * siblings.
 */
#include "engine/Widgets/Button.h"

#include "engine/Scene/SceneObject.h"

namespace Engine {

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Control>();
    fields.Add("OnClick", &Button::OnClick);
    fields.Add("ChosenMark", &Button::ChosenMark);
}

void Button::OnClicked() {
    // A button without a mark of its own leaves the marks of its siblings as they are.
    if (const Transform* parent = GetTransform().Parent(); parent && ChosenMark) {
        for (const Transform* sibling : parent->Children().Snapshot()) {
            if (auto* button = sibling->GetObject().GetComponent<Button>()) button->ShowChosen(button == this);
        }
    }
    OnClick.Invoke();
}

void Button::OnEnable() {
    Control::OnEnable();
    ShowChosen(false);
}

void Button::ShowChosen(bool isChosen) {
    if (ChosenMark) ChosenMark->SetActive(isChosen);
}

}  // namespace Engine
