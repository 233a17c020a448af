/*
 * Turns the presses of three buttons into events for the parent, which decides what to open. The
 * event objects are shared ones from TavUIEvents and not made anew for each press.
 */
#include "crushing_game/UI/LevelSelectorPage/TavLevelSelectorLayer.h"

#include "crushing_game/UI/TavUIEvents.h"

namespace Tav {

void TavLevelSelectorLayer::Describe(Engine::Fields<TavLevelSelectorLayer>& fields) {
    fields.Inherit<LevelChoiceLayer>();
    fields.AddOperation("OnMenuButtonClicked", &TavLevelSelectorLayer::OnMenuButtonClicked);
    fields.AddOperation("OnBackButtonClicked", &TavLevelSelectorLayer::OnBackButtonClicked);
    fields.AddOperation("OnPlayButtonClicked", &TavLevelSelectorLayer::OnPlayButtonClicked);
}

void TavLevelSelectorLayer::OnMenuButtonClicked() {
    SendEventToParent(&TavUIEvents::Shared().cEventMenuSelected);
}

void TavLevelSelectorLayer::OnBackButtonClicked() {
    SendEventToParent(&TavUIEvents::Shared().cEventBackSelected);
}

void TavLevelSelectorLayer::OnPlayButtonClicked() {
    auto& e = TavUIEvents::Shared().cEventPlaySelected;
    // Set before each sending, as the shared object still holds the index of the previous press.
    e.LevelIndex = LevelIndex();
    SendEventToParent(&e);
}

}  // namespace Tav
