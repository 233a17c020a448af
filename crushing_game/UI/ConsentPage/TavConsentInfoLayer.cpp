/*
 * Passes a click on the back button up to the parent as an event; the layer does not close itself,
 * since the page decides when it may go.
 */
#include "crushing_game/UI/ConsentPage/TavConsentInfoLayer.h"

#include "crushing_game/UI/TavUIEvents.h"

namespace Tav {

void TavConsentInfoLayer::Describe(Engine::Fields<TavConsentInfoLayer>& fields) {
    fields.Inherit<LayerPanel>();
    fields.AddOperation("OnBackIsClicked", &TavConsentInfoLayer::OnBackIsClicked);
}

void TavConsentInfoLayer::OnBackIsClicked() {
    SendEventToParent(&TavUIEvents::Shared().cEventBackSelected);
}

}  // namespace Tav
