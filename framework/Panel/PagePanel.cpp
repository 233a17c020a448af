/*
 * Makes sure that pages change one after another. OpenPanel asks the active page to wait before
 * closing and starts loading this one; once loaded, this page lets the waiting page close and
 * holds at WaitingBeforeOpening until no other page is closing. The closing page ends the wait
 * itself when it reaches ClosingReady, and then goes inactive.
 */
#include "framework/Panel/PagePanel.h"

#include "engine/Scene/Scene.h"
#include "framework/Panel/PanelCanvas.h"

namespace Corvand::Panel {

void PagePanel::Describe(Engine::Fields<PagePanel>& fields) {
    fields.Inherit<Panel>();
    fields.Add("TransitionLayer", &PagePanel::TransitionLayer);
}

std::string PagePanel::ToString() const {
    const bool isActivePage = PanelCanvas() && PanelCanvas()->ActivePage() == this;
    return (isActivePage ? "ACTIVE Page" : "Page") + Panel::ToString();
}

void PagePanel::RegisterLinks() {
    Panel::RegisterLinks();
    RegisterLink(&TransitionLayer);
}

template <class Visit>
void PagePanel::ForEachOtherPage(const Visit& visit) {
    for (const Engine::Handle<PagePanel>& page : RequireCanvas().Pages()) {
        if (page && page.Get() != this) visit(*page);
    }
}

bool PagePanel::IsAnotherPageWithin(Statuses first, Statuses last) {
    bool isFound = false;
    ForEachOtherPage([&](const PagePanel& page) { isFound |= page.Status() >= first && page.Status() <= last; });
    return isFound;
}

void PagePanel::OpenPanel(bool) {
    if (IsAnotherPageWithin(WaitingBeforeOpening, OpeningReady)) return;
    ForEachOtherPage([](PagePanel& page) {
        if (page.IsActive()) page.ClosePanel(true);
        if (page.IsLoading()) page.InactivePanel();
    });
    // The bool argument plays no part: the goal after loading is WaitingBeforeOpening in either
    // case.
    ChangeInactiveToLoading(true, true);
}

void PagePanel::UpdateFromPanelCanvas() {
    ProcessStatus(GetScene().Time().FrameSeconds);
}

void PagePanel::ProcessWaitingBeforeOpeningStatus(bool isFirst, float time) {
    if (isFirst) {
        ForEachOtherPage([](PagePanel& page) {
            // The old page stays on screen while this one loads and starts to close only here.
            if (page.IsWaitingBeforeClosing()) page.ClosePanel(false);
        });
    }
    // ClosingReady is left out of the range on purpose: a page that has got that far no longer
    // holds this one back.
    if (IsAnotherPageWithin(WaitingBeforeClosing, Closing)) return;
    ProcessSubPanels(time);
    // Does nothing when the closing page has already moved this one on, in a call nested in the
    // steps above.
    ChangeWaitingBeforeOpeningToOpening();
}

void PagePanel::ProcessClosingReadyStatus(bool, float time) {
    // The next page starts to open before this one goes inactive and hides its object, so no step
    // passes with neither of them shown.
    ForEachOtherPage([](PagePanel& page) { page.ChangeWaitingBeforeOpeningToOpening(); });
    ProcessSubPanels(time);
    ChangeClosingReadyToInactive();
}

void PagePanel::RefreshVisuals() {
    // Only a running animator takes its parameters, so the object is shown before them and hidden after them.
    const bool isVisible = IsVisible();
    if (isVisible) GetObject().SetActive(true);
    Panel::RefreshVisuals();
    if (!isVisible) GetObject().SetActive(false);
}

}  // namespace Corvand::Panel
