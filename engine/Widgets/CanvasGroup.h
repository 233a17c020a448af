#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// Fades, or switches off, the widgets of its object and all below it. Groups inside groups combine.
class CanvasGroup final : public Component {
public:
    float Opacity = 1;           ///< At 0 nothing is drawn and no press is taken.
    bool IsInteractable = true;  ///< When false, controls keep their look and take presses, but do nothing.
    bool TakesPresses = true;    ///< When false, presses go through to what lies behind.

    static void Describe(Fields<CanvasGroup>& fields);
};

}  // namespace Engine
