#pragma once

#include <vector>

#include "framework/Panel/ActionMachine.h"
#include "framework/Panel/PagePanel.h"

namespace Zep {

enum class LevelSelectorPageActions { Inactive, Selecting };

/// Opens the page of the level that its layer has chosen.
class LevelSelectorPage : public Corvand::Panel::PagePanel,
                          public Corvand::Panel::ActionMachine<LevelSelectorPageActions> {
public:
    Corvand::Panel::PanelLink LevelSelectorLayer;
    Corvand::Panel::PanelLink MenuPage;
    std::vector<Corvand::Panel::PanelLink> LevelPages;  ///< The first opens level 1.

    static void Describe(Engine::Fields<LevelSelectorPage>& fields);

    void OnEvent(Panel* sender, const Event* e) override;

protected:
    void RegisterLinks() override;
    void ProcessLoadingStatus(bool isFirst, float time) override;
    void ProcessOpeningStatus(bool isFirst, float time) override;
    void ProcessActiveStatus(bool isFirst, float time) override;
    void OnAction(Actions action, bool isFirst) override;
};

}  // namespace Zep
