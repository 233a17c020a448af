/*
 * Runs the consent page as a small machine of actions. Events from the layers are mostly just
 * noted in flags, and the current action reads those flags on its next pass and moves on: from the
 * consents to an information layer and back, or to the game. Each action clears the flags it waits
 * for when it is entered, so that an old click cannot trigger it. Consents live in the last user's
 * preferences, not in the page.
 */
#include "crushing_game/UI/ConsentPage/TavConsentPage.h"

#include "crushing_game/Game/TavGlobals.h"
#include "crushing_game/UI/StoredLevel.h"
#include "crushing_game/UI/TavUIEvents.h"
#include "engine/Device/Device.h"

namespace Tav {

namespace {

// Takes the setter as a member pointer, so that the three consents share one path that sets and
// then saves.
void StoreConsent(void (TavUserPrefs::*set)(bool), bool isGiven) {
    (Prefs().*set)(isGiven);
    // Setting alone does not save, so without this call the choice could be lost when the game
    // ends.
    TavGlobals::Singleton()->SavePrefs();
}

}  // namespace

void TavConsentPage::Describe(Engine::Fields<TavConsentPage>& fields) {
    fields.Inherit<PagePanel>();
    fields.Add("ConsentLayer", &TavConsentPage::ConsentLayer);
    fields.Add("ConsentInfoLayer", &TavConsentPage::ConsentInfoLayer);
    fields.Add("ServicesInfoLayer", &TavConsentPage::ServicesInfoLayer);
    fields.Add("FirstLevelPage", &TavConsentPage::FirstLevelPage);
    fields.Add("PrivacyPolicyURL", &TavConsentPage::PrivacyPolicyURL);
}

void TavConsentPage::RegisterLinks() {
    PagePanel::RegisterLinks();
    RegisterLink(&ConsentLayer);
    RegisterLink(&ConsentInfoLayer);
    // Remembers the scene's layer name before ShowConsentInformation can overwrite LinkedName with
    // a switch's own layer; without it there would be no way back to the scene's.
    mConsentInfoLayerName = ConsentInfoLayer.LinkedName;
    RegisterLink(&ServicesInfoLayer);
    RegisterLink(&FirstLevelPage);
}

bool TavConsentPage::IsConsentForAdvert() {
    return Prefs().IsConsentForAdvert();
}

// An unchanged value is skipped, so a switch that reports the value already stored causes no save.
void TavConsentPage::SetIsConsentForAdvert(bool isGiven) {
    if (isGiven != IsConsentForAdvert()) StoreConsent(&TavUserPrefs::SetIsConsentForAdvert, isGiven);
}

bool TavConsentPage::IsConsentForAnalytics() {
    return Prefs().IsConsentForAnalytics();
}

void TavConsentPage::SetIsConsentForAnalytics(bool isGiven) {
    if (isGiven != IsConsentForAnalytics()) StoreConsent(&TavUserPrefs::SetIsConsentForAnalytics, isGiven);
}

bool TavConsentPage::IsConsentForAge() {
    return Prefs().IsConsentForAge();
}

void TavConsentPage::SetIsConsentForAge(bool isGiven) {
    if (isGiven != IsConsentForAge()) StoreConsent(&TavUserPrefs::SetIsConsentForAge, isGiven);
}

// The machine gets its first action while the page loads; from then on ProcessActiveStatus drives
// it.
void TavConsentPage::ProcessLoadingStatus(bool isFirst, float time) {
    if (isFirst) {
        LoadAction();
        ProcessAction(Actions::ConsentMain, 0);
    }
    PagePanel::ProcessLoadingStatus(isFirst, time);
}

void TavConsentPage::ProcessActiveStatus(bool isFirst, float time) {
    ProcessAction(time);
    PagePanel::ProcessActiveStatus(isFirst, time);
}

// Notes requests for the current action to handle, and opens links at once, since they change no
// action. The layer name is copied because the event object is shared and reused.
void TavConsentPage::OnEvent(Panel* sender, const Event* e) {
    if (EventAs<TavUIEvents::EventPlaySelected>(e)) mActionPlayIsHappened = true;
    if (EventAs<TavUIEvents::EventPrivacyPolicyRequested>(e)) mActionPrivacyPolicyWasRequested = true;
    if (const auto* info = EventAs<TavUIEvents::EventConsentInfoRequested>(e)) {
        mActionConsentInfoWasRequested = true;
        mRequestedInfoLayer = info->Layer;
    }
    if (EventAs<TavUIEvents::EventServicesInfoRequested>(e)) mActionServicesInfoWasRequested = true;
    if (EventAs<TavUIEvents::EventBackSelected>(e)) mActionBackIsHappened = true;
    if (const auto* opened = EventAs<TavUIEvents::EventLinkOpened>(e); opened && !opened->link.empty()) {
        Engine::Device::Current().OpenLink(opened->link);
    }
    PagePanel::OnEvent(sender, e);
}

void TavConsentPage::OnAction(Actions action, bool isFirst) {
    switch (action) {
        case Actions::Inactive: return;
        case Actions::ConsentMain: return AskForConsents(isFirst);
        case Actions::ConsentInfo: return ShowConsentInformation(isFirst);
        case Actions::ServicesInfo: return ShowInformation(ServicesInfoLayer, isFirst);
        // No action follows this one, and the level is opened only while the page itself is
        // active.
        case Actions::GoingToGame:
            if (IsActive()) OpenStoredLevel(FirstLevelPage);
            return;
    }
}

void TavConsentPage::AskForConsents(bool isFirst) {
    if (isFirst) {
        mActionPlayIsHappened = mActionPrivacyPolicyWasRequested = false;
        mActionConsentInfoWasRequested = mActionServicesInfoWasRequested = false;
        ConsentLayer.OpenPanel(false);
    }
    // The order of these checks is the priority: with both Play and an information request noted,
    // Play wins. An inactive consent layer counts as Play, so the page does not wait for a layer
    // that is not there.
    if (ConsentLayer.IsInactive() || mActionPlayIsHappened) return MoveTo(Actions::GoingToGame);
    if (mActionConsentInfoWasRequested) return MoveTo(Actions::ConsentInfo);
    if (mActionServicesInfoWasRequested) return MoveTo(Actions::ServicesInfo);
    // The request is used up here because the page stays in this action; otherwise the link would
    // open again on each pass.
    if (!std::exchange(mActionPrivacyPolicyWasRequested, false)) return;
    if (PrivacyPolicyURL.empty()) {
        // Clears the name left by an earlier switch request, so that the scene's own layer is
        // shown.
        mRequestedInfoLayer.clear();
        return MoveTo(Actions::ConsentInfo);
    }
    Engine::Device::Current().OpenLink(PrivacyPolicyURL);
}

void TavConsentPage::ShowConsentInformation(bool isFirst) {
    // Each opening builds the layer anew from the template of that name, since a closed one is removed.
    if (isFirst)
        ConsentInfoLayer.LinkedName = mRequestedInfoLayer.empty() ? mConsentInfoLayerName : mRequestedInfoLayer;
    ShowInformation(ConsentInfoLayer, isFirst);
}

void TavConsentPage::ShowInformation(Corvand::Panel::PanelLink& layer, bool isFirst) {
    if (isFirst) {
        // Only a Back that arrives after this point counts. One clicked during the opening stays
        // noted and takes effect once the layer is open.
        mActionBackIsHappened = false;
        layer.OpenPanel(false);
    }
    // A layer that is still opening would ignore the request to close, and then cover the page for good.
    if (layer.IsInactive() || (mActionBackIsHappened && !layer.IsOpening())) {
        layer.ClosePanel(false);
        MoveTo(Actions::ConsentMain);
    }
}

}  // namespace Tav
