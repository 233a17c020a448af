#pragma once

#include "framework/Panel/LevelChoicePage.h"

namespace Tav {

/// Opens the level that the player picks by its number, or leads back to the last one played.
class TavLevelSelectorPage : public Corvand::Panel::LevelChoicePage {
public:
    Corvand::Panel::PanelLink BackLevelPage;  ///< For a player who has no stored level.

    static void Describe(Engine::Fields<TavLevelSelectorPage>& fields);

    void OnEvent(Panel* sender, const Event* e) override;

protected:
    void RegisterLinks() override;
};

}  // namespace Tav
