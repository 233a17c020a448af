#pragma once

#include "engine/Scene/Binding.h"
#include "engine/Widgets/Control.h"

namespace Engine {

class Button final : public Control {
public:
    Binding OnClick;
    /// For a choice of one among sibling buttons: an object that is shown from a click on this button until a click on
    /// another that has a mark, or until the button is hidden.
    Handle<SceneObject> ChosenMark;

    static void Describe(Fields<Button>& fields);

protected:
    void OnClicked() override;
    void OnEnable() override;

private:
    void ShowChosen(bool isChosen);
};

}  // namespace Engine
