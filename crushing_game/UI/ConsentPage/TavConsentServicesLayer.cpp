/*
 * Reports the back click and the clicked links of the services list to the parent, leaving both
 * the closing of the layer and the opening of links to the page.
 */
#include "crushing_game/UI/ConsentPage/TavConsentServicesLayer.h"

#include "crushing_game/UI/TavUIEvents.h"

namespace Tav {

void TavConsentServicesLayer::Describe(Engine::Fields<TavConsentServicesLayer>& fields) {
    fields.Inherit<LayerPanel>();
    fields.AddOperation("OnBackIsClicked", &TavConsentServicesLayer::OnBackIsClicked);
    fields.AddOperation("OnLinkIsClicked", &TavConsentServicesLayer::OnLinkIsClicked);
}

void TavConsentServicesLayer::OnBackIsClicked() {
    SendEventToParent(&TavUIEvents::Shared().cEventBackSelected);
}

// The link travels in the shared event, so each click replaces the previous one; the consent page
// ignores an empty link.
void TavConsentServicesLayer::OnLinkIsClicked(const std::string& link) {
    auto& e = TavUIEvents::Shared().cEventLinkOpened;
    e.link = link;
    SendEventToParent(&e);
}

}  // namespace Tav
