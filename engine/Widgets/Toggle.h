#pragma once

#include "engine/Scene/Binding.h"
#include "engine/Widgets/Control.h"

namespace Engine {

class CanvasGroup;
class RectTransform;

/// A switch that every click turns over.
class Toggle final : public Control {
public:
    bool IsOn = false;           ///< Writing it does not call OnChanged.
    Binding OnChanged;           ///< Called after a click, with the new state.
    Handle<CanvasGroup> OnLook;  ///< Faded in while on.
    Handle<RectTransform> Knob;  ///< Anchored to its parent's left edge while off, and to the right edge while on.

    static void Describe(Fields<Toggle>& fields);

protected:
    void OnClicked() override;
    void OnShow(float seconds) override;

private:
    float mOnLook = 0;
};

}  // namespace Engine
