#pragma once

#include "framework/Panel/LevelChoiceLayer.h"

namespace Zep {

/// The level buttons, and the buttons that leave the selector.
class LevelSelectorLayer : public Corvand::Panel::LevelChoiceLayer {
public:
    static void Describe(Engine::Fields<LevelSelectorLayer>& fields);

    void OnMenuButtonClicked();
    void OnPlayButtonClicked();
};

}  // namespace Zep
