#pragma once

#include "framework/Panel/LevelChoiceLayer.h"

namespace Tav {

/// The level buttons, and the buttons that leave the selector.
class TavLevelSelectorLayer : public Corvand::Panel::LevelChoiceLayer {
public:
    static void Describe(Engine::Fields<TavLevelSelectorLayer>& fields);

    void OnMenuButtonClicked();
    void OnBackButtonClicked();
    void OnPlayButtonClicked();
};

}  // namespace Tav
