#include "crushing_game/UI/LevelSelectorPage/TavLevelSelectorLayer.h"

#include "crushing_game/UI/TavUIEvents.h"
#include "engine/Widgets/Button.h"

namespace Tav {

void TavLevelSelectorLayer::Describe(Engine::Fields<TavLevelSelectorLayer>& fields) {
    fields.Inherit<LayerPanel>();
    fields.Add("Levels", &TavLevelSelectorLayer::Levels);
    fields.Add("PlayButton", &TavLevelSelectorLayer::PlayButton);
    fields.AddOperation("OnLevelButtonClicked", &TavLevelSelectorLayer::OnLevelButtonClicked);
    fields.AddOperation("OnMenuButtonClicked", &TavLevelSelectorLayer::OnMenuButtonClicked);
    fields.AddOperation("OnBackButtonClicked", &TavLevelSelectorLayer::OnBackButtonClicked);
    fields.AddOperation("OnPlayButtonClicked", &TavLevelSelectorLayer::OnPlayButtonClicked);
}

void TavLevelSelectorLayer::ProcessLoadingStatus(bool isFirst, float time) {
    if (isFirst) {
        mLevelIndex = -1;
        LoadAction();
        ProcessAction(Actions::ChooseNextLevel, 0);
    }
    LayerPanel::ProcessLoadingStatus(isFirst, time);
}

void TavLevelSelectorLayer::ProcessOpeningStatus(bool isFirst, float time) {
    if (isFirst) AllowPlay(false);
    LayerPanel::ProcessOpeningStatus(isFirst, time);
}

void TavLevelSelectorLayer::OnAction(Actions action, bool isFirst) {
    if (!isFirst) return;
    if (action == Actions::Inactive) AllowPlay(false);
    if (action == Actions::ChooseNextLevel) RefreshLevels();
}

void TavLevelSelectorLayer::RefreshLevels() {
    if (Levels) AllowPlay(mLevelIndex >= 0);
}

void TavLevelSelectorLayer::AllowPlay(bool isAllowed) {
    if (PlayButton) PlayButton->IsInteractable = isAllowed;
}

void TavLevelSelectorLayer::OnLevelButtonClicked(int levelIndex) {
    mLevelIndex = levelIndex;
    AllowPlay(levelIndex >= 0);
}

void TavLevelSelectorLayer::OnMenuButtonClicked() {
    SendEventToParent(&TavUIEvents::Shared().cEventMenuSelected);
}

void TavLevelSelectorLayer::OnBackButtonClicked() {
    SendEventToParent(&TavUIEvents::Shared().cEventBackSelected);
}

void TavLevelSelectorLayer::OnPlayButtonClicked() {
    auto& e = TavUIEvents::Shared().cEventPlaySelected;
    e.LevelIndex = mLevelIndex;
    SendEventToParent(&e);
}

}  // namespace Tav
