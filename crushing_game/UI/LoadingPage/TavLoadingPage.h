#pragma once

#include "framework/Panel/ActionMachine.h"
#include "framework/Panel/PagePanel.h"

namespace Tav {

enum class TavLoadingPageActions { Inactive, Loading, GoingToGame, GoingToConsent };

/// The way into the game: the title for a while, then the consent page if the age is not confirmed yet, or else the
/// level at which the player stopped.
class TavLoadingPage : public Corvand::Panel::PagePanel, public Corvand::Panel::ActionMachine<TavLoadingPageActions> {
public:
    Corvand::Panel::PanelLink LoadingLayer;
    Corvand::Panel::PanelLink ConsentPage;
    Corvand::Panel::PanelLink FirstLevelPage;  ///< For a player who has no stored level.
    float LoadingTimeMin = 3;                  ///< Seconds for which the loading layer stays.

    static void Describe(Engine::Fields<TavLoadingPage>& fields);

protected:
    void RegisterLinks() override;
    void ProcessCreatedAndInactive() override;
    void ProcessLoadingStatus(bool isFirst, float time) override;
    void ProcessActiveStatus(bool isFirst, float time) override;
    void OnAction(Actions action, bool isFirst) override;

private:
    void ShowLoadingLayer(bool isFirst);

    bool mActionLoadingIsDone = false;  ///< The title is shown once in a run.
};

}  // namespace Tav
