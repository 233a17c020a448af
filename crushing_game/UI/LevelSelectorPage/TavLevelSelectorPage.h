#pragma once

#include <vector>

#include "framework/Panel/ActionMachine.h"
#include "framework/Panel/PagePanel.h"

namespace Tav {

enum class TavLevelSelectorPageActions { Inactive, Selecting };

/// Opens the level that the player picks by its number.
class TavLevelSelectorPage : public Corvand::Panel::PagePanel,
                             public Corvand::Panel::ActionMachine<TavLevelSelectorPageActions> {
public:
    Corvand::Panel::PanelLink LevelSelectorLayer;
    Corvand::Panel::PanelLink MenuPage;
    std::vector<Corvand::Panel::PanelLink> LevelPages;  ///< The first is level 1.
    Corvand::Panel::PanelLink BackLevelPage;            ///< For a player who has no stored level.

    static void Describe(Engine::Fields<TavLevelSelectorPage>& fields);

    void OnEvent(Panel* sender, const Event* e) override;

protected:
    void RegisterLinks() override;
    void ProcessLoadingStatus(bool isFirst, float time) override;
    void ProcessOpeningStatus(bool isFirst, float time) override;
    void ProcessActiveStatus(bool isFirst, float time) override;
    void OnAction(Actions action, bool isFirst) override;
};

}  // namespace Tav
