/*
 * Turns clicks on the two buttons into shared events for the parent panel.
 */
#include "ball_game/UI/LevelSelectorPage/LevelSelectorLayer.h"

#include "ball_game/UI/UIEvents.h"

namespace Zep {

void LevelSelectorLayer::Describe(Engine::Fields<LevelSelectorLayer>& fields) {
    fields.Inherit<LevelChoiceLayer>();
    fields.AddOperation("OnMenuButtonClicked", &LevelSelectorLayer::OnMenuButtonClicked);
    fields.AddOperation("OnPlayButtonClicked", &LevelSelectorLayer::OnPlayButtonClicked);
}

void LevelSelectorLayer::OnMenuButtonClicked() {
    SendEventToParent(&UIEvents::Shared().cEventMenuSelected);
}

void LevelSelectorLayer::OnPlayButtonClicked() {
    auto& e = UIEvents::Shared().cEventPlaySelected;
    // The event is one shared instance, so the index is written before each send, or an earlier
    // click's number would go out.
    e.LevelIndex = LevelIndex();
    SendEventToParent(&e);
}

}  // namespace Zep
