#pragma once

#include <vector>

#include "framework/Panel/ActionMachine.h"
#include "framework/Panel/PagePanel.h"

namespace Corvand::Panel {

enum class LevelChoicePageActions { Inactive, Selecting };

/// Base of a game's level selector page. The game answers its own events by opening one of the links.
class LevelChoicePage : public PagePanel, public ActionMachine<LevelChoicePageActions> {
public:
    PanelLink LevelSelectorLayer;  ///< To a LevelChoiceLayer.
    PanelLink MenuPage;
    std::vector<PanelLink> LevelPages;  ///< The first opens level 1.

    static void Describe(Engine::Fields<LevelChoicePage>& fields);

protected:
    /// A number outside the list opens nothing.
    void OpenLevel(int number);

    void RegisterLinks() override;
    void ProcessLoadingStatus(bool isFirst, float time) override;
    void ProcessOpeningStatus(bool isFirst, float time) override;
    void ProcessActiveStatus(bool isFirst, float time) override;
    void OnAction(Actions action, bool isFirst) override;
};

}  // namespace Corvand::Panel
