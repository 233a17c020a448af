#pragma once

#include <string>

#include "framework/Panel/ActionMachine.h"
#include "framework/Panel/PagePanel.h"

namespace Tav {

enum class TavConsentPageActions { Inactive, ConsentMain, ConsentInfo, ServicesInfo, GoingToGame };

/// Asks for the three consents, offers layers of information, and leads on to the player's level. The consent
/// information layer is the scene's, or the one that a switch's information button asks for.
class TavConsentPage : public Corvand::Panel::PagePanel, public Corvand::Panel::ActionMachine<TavConsentPageActions> {
public:
    Corvand::Panel::PanelLink ConsentLayer;
    Corvand::Panel::PanelLink ConsentInfoLayer;
    Corvand::Panel::PanelLink ServicesInfoLayer;
    Corvand::Panel::PanelLink FirstLevelPage;  ///< For a player who has no stored level.
    std::string PrivacyPolicyURL;              ///< When empty, the consent information is shown instead.

    static void Describe(Engine::Fields<TavConsentPage>& fields);

    // The last user's consents. A change is saved at once.
    static bool IsConsentForAdvert();
    static void SetIsConsentForAdvert(bool isGiven);
    static bool IsConsentForAnalytics();
    static void SetIsConsentForAnalytics(bool isGiven);
    static bool IsConsentForAge();
    static void SetIsConsentForAge(bool isGiven);
    static bool IsConsentForPlay() { return IsConsentForAge(); }

    void OnEvent(Panel* sender, const Event* e) override;

protected:
    void RegisterLinks() override;
    void ProcessLoadingStatus(bool isFirst, float time) override;
    void ProcessActiveStatus(bool isFirst, float time) override;
    void OnAction(Actions action, bool isFirst) override;

private:
    void AskForConsents(bool isFirst);
    void ShowConsentInformation(bool isFirst);
    void ShowInformation(Corvand::Panel::PanelLink& layer, bool isFirst);

    bool mActionPlayIsHappened = false;
    bool mActionPrivacyPolicyWasRequested = false;
    bool mActionConsentInfoWasRequested = false;
    bool mActionServicesInfoWasRequested = false;
    bool mActionBackIsHappened = false;
    std::string mConsentInfoLayerName;  ///< The scene's, for the privacy information.
    std::string mRequestedInfoLayer;    ///< Empty for the scene's.
};

}  // namespace Tav
