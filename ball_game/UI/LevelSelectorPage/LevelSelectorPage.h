#pragma once

#include "framework/Panel/LevelChoicePage.h"

namespace Zep {

/// Opens the level that the player picks by its number.
class LevelSelectorPage : public Corvand::Panel::LevelChoicePage {
public:
    void OnEvent(Panel* sender, const Event* e) override;
};

}  // namespace Zep
