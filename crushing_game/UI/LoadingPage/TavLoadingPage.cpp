/*
 * The first loading call starts the Loading action, which opens the title layer and waits until it
 * is inactive again. The consent step follows and either opens the consent page or passes on to
 * the game step, which opens the stored level. Both of these pages are opened only while this page
 * is active.
 */
#include "crushing_game/UI/LoadingPage/TavLoadingPage.h"

#include "crushing_game/UI/ConsentPage/TavConsentPage.h"
#include "crushing_game/UI/StoredLevel.h"
#include "engine/Scene/Fields.h"

namespace Tav {

void TavLoadingPage::Describe(Engine::Fields<TavLoadingPage>& fields) {
    fields.Inherit<PagePanel>();
    fields.Add("LoadingLayer", &TavLoadingPage::LoadingLayer);
    fields.Add("ConsentPage", &TavLoadingPage::ConsentPage);
    fields.Add("FirstLevelPage", &TavLoadingPage::FirstLevelPage);
    fields.Add("LoadingTimeMin", &TavLoadingPage::LoadingTimeMin);
}

void TavLoadingPage::RegisterLinks() {
    PagePanel::RegisterLinks();
    RegisterLink(&LoadingLayer);
    RegisterLink(&ConsentPage);
    RegisterLink(&FirstLevelPage);
}

void TavLoadingPage::ProcessCreatedAndInactive() {
    mActionLoadingIsDone = false;
    PagePanel::ProcessCreatedAndInactive();
}

void TavLoadingPage::ProcessLoadingStatus(bool isFirst, float time) {
    if (isFirst) {
        LoadAction();
        ProcessAction(Actions::Loading, 0);
    }
    PagePanel::ProcessLoadingStatus(isFirst, time);
}

void TavLoadingPage::ProcessActiveStatus(bool isFirst, float time) {
    ProcessAction(time);
    PagePanel::ProcessActiveStatus(isFirst, time);
}

void TavLoadingPage::OnAction(Actions action, bool isFirst) {
    // A page that is still loading does not give way, so a request made before it is Active would open both.
    const bool canLeave = IsActive();
    switch (action) {
        case Actions::Inactive: return;
        case Actions::Loading: return ShowLoadingLayer(isFirst);
        case Actions::GoingToConsent:
            // Without a linked consent page, or with the age already confirmed, there is nothing
            // to ask.
            if (!ConsentPage.IsDefined() || TavConsentPage::IsConsentForAge()) return MoveTo(Actions::GoingToGame);
            if (canLeave) ConsentPage.OpenPanel(false);
            return;
        case Actions::GoingToGame:
            if (canLeave) OpenStoredLevel(FirstLevelPage);
            return;
    }
}

void TavLoadingPage::ShowLoadingLayer(bool isFirst) {
    if (isFirst) {
        // When the action is entered again after the title is done, it skips both the title and
        // the consent step.
        if (mActionLoadingIsDone) return MoveTo(Actions::GoingToGame);
        LoadingLayer.OpenPanel(false);
    }
    if (ActionTimer() >= LoadingTimeMin) LoadingLayer.ClosePanel(false);
    // A layer may take several calls to close, so the next step waits until it is really inactive.
    if (!LoadingLayer.IsInactive()) return;
    mActionLoadingIsDone = true;
    MoveTo(Actions::GoingToConsent);
}

}  // namespace Tav
