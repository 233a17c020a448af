/*
 * Connects the consent switches and buttons to the page. Switch changes are written straight to
 * the stored preferences through the page's static setters, and the widgets are then read back
 * from there, so the preferences stay the single source of truth. The other clicks go up as shared
 * events, and the page decides what opens or closes.
 */
#include "crushing_game/UI/ConsentPage/TavConsentLayer.h"

#include "crushing_game/UI/ConsentPage/TavConsentPage.h"
#include "crushing_game/UI/TavUIEvents.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/Toggle.h"

namespace Tav {

void TavConsentLayer::Describe(Engine::Fields<TavConsentLayer>& fields) {
    fields.Inherit<LayerPanel>();
    fields.Add("SwitchForAdvertToggle", &TavConsentLayer::SwitchForAdvertToggle);
    fields.Add("SwitchForAnalyticsToggle", &TavConsentLayer::SwitchForAnalyticsToggle);
    fields.Add("SwitchForAgeToggle", &TavConsentLayer::SwitchForAgeToggle);
    fields.Add("InfoForAdvert", &TavConsentLayer::InfoForAdvert);
    fields.Add("InfoForAnalytics", &TavConsentLayer::InfoForAnalytics);
    fields.Add("InfoForAge", &TavConsentLayer::InfoForAge);
    fields.Add("InfoButton", &TavConsentLayer::InfoButton);
    fields.Add("PlayButton", &TavConsentLayer::PlayButton);
    fields.AddOperation("OnSwitchForAdvertIsChanged", &TavConsentLayer::OnSwitchForAdvertIsChanged);
    fields.AddOperation("OnSwitchForAnalyticsIsChanged", &TavConsentLayer::OnSwitchForAnalyticsIsChanged);
    fields.AddOperation("OnSwitchForAgeIsChanged", &TavConsentLayer::OnSwitchForAgeIsChanged);
    fields.AddOperation("OnPrivacyPolicyIsClicked", &TavConsentLayer::OnPrivacyPolicyIsClicked);
    fields.AddOperation("OnServicesInfoIsClicked", &TavConsentLayer::OnServicesInfoIsClicked);
    fields.AddOperation("OnConsentInfoIsClicked", &TavConsentLayer::OnConsentInfoIsClicked);
    fields.AddOperation("OnSwitchInfoIsClicked", &TavConsentLayer::OnSwitchInfoIsClicked);
    fields.AddOperation("OnPlayIsClicked", &TavConsentLayer::OnPlayIsClicked);
    fields.AddOperation("OnLinkIsClicked", &TavConsentLayer::OnLinkIsClicked);
}

// The widgets take their stored values before the base class handles the first loading step.
void TavConsentLayer::ProcessLoadingStatus(bool isFirst, float time) {
    if (isFirst) RefreshButtons();
    LayerPanel::ProcessLoadingStatus(isFirst, time);
}

// Copies the stored consents into the widgets, never the other way round. Play follows the age
// consent alone, so refusing adverts or analytics does not block it.
void TavConsentLayer::RefreshButtons() {
    if (SwitchForAdvertToggle) SwitchForAdvertToggle->IsOn = TavConsentPage::IsConsentForAdvert();
    if (SwitchForAnalyticsToggle) SwitchForAnalyticsToggle->IsOn = TavConsentPage::IsConsentForAnalytics();
    if (SwitchForAgeToggle) SwitchForAgeToggle->IsOn = TavConsentPage::IsConsentForAge();
    if (PlayButton) PlayButton->IsInteractable = TavConsentPage::IsConsentForPlay();
}

// Stores first and refreshes afterwards; in the opposite order the refresh would put the old
// stored value back into the switch and the player's change would be lost. The same order holds
// for the other two switches.
void TavConsentLayer::OnSwitchForAdvertIsChanged() {
    if (SwitchForAdvertToggle) TavConsentPage::SetIsConsentForAdvert(SwitchForAdvertToggle->IsOn);
    RefreshButtons();
}

void TavConsentLayer::OnSwitchForAnalyticsIsChanged() {
    if (SwitchForAnalyticsToggle) TavConsentPage::SetIsConsentForAnalytics(SwitchForAnalyticsToggle->IsOn);
    RefreshButtons();
}

// The refresh matters most here, because this consent also enables or disables the Play button.
void TavConsentLayer::OnSwitchForAgeIsChanged() {
    if (SwitchForAgeToggle) TavConsentPage::SetIsConsentForAge(SwitchForAgeToggle->IsOn);
    RefreshButtons();
}

void TavConsentLayer::OnPrivacyPolicyIsClicked() {
    SendEventToParent(&TavUIEvents::Shared().cEventPrivacyPolicyRequested);
}

void TavConsentLayer::OnServicesInfoIsClicked() {
    SendEventToParent(&TavUIEvents::Shared().cEventServicesInfoRequested);
}

// An empty name asks for the scene's own information layer.
void TavConsentLayer::OnConsentInfoIsClicked() {
    OnSwitchInfoIsClicked("");
}

void TavConsentLayer::OnSwitchInfoIsClicked(const std::string& layer) {
    // The event object is shared and keeps its last values, so the name is set on each request,
    // even when empty; otherwise an earlier switch's layer would be asked for again.
    auto& e = TavUIEvents::Shared().cEventConsentInfoRequested;
    e.Layer = layer;
    SendEventToParent(&e);
}

void TavConsentLayer::OnPlayIsClicked() {
    SendEventToParent(&TavUIEvents::Shared().cEventPlaySelected);
}

void TavConsentLayer::OnLinkIsClicked(const std::string& link) {
    auto& e = TavUIEvents::Shared().cEventLinkOpened;
    e.link = link;
    SendEventToParent(&e);
}

}  // namespace Tav
