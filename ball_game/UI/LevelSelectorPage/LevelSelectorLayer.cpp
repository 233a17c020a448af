#include "ball_game/UI/LevelSelectorPage/LevelSelectorLayer.h"

#include "ball_game/UI/UIEvents.h"
#include "engine/Widgets/Button.h"

namespace Zep {

void LevelSelectorLayer::Describe(Engine::Fields<LevelSelectorLayer>& fields) {
    fields.Inherit<LayerPanel>();
    fields.Add("Levels", &LevelSelectorLayer::Levels);
    fields.Add("PlayButton", &LevelSelectorLayer::PlayButton);
    fields.AddOperation("OnLevelButtonClicked", &LevelSelectorLayer::OnLevelButtonClicked);
    fields.AddOperation("OnMenuButtonClicked", &LevelSelectorLayer::OnMenuButtonClicked);
    fields.AddOperation("OnPlayButtonClicked", &LevelSelectorLayer::OnPlayButtonClicked);
}

void LevelSelectorLayer::RefreshLevels() {
    if (Levels) AllowPlay(mLevelIndex >= 0);
}

void LevelSelectorLayer::OnLevelButtonClicked(int levelIndex) {
    mLevelIndex = levelIndex;
    AllowPlay(mLevelIndex >= 0);
}

void LevelSelectorLayer::OnMenuButtonClicked() {
    SendEventToParent(&UIEvents::Current().cEventMenuSelected);
}

void LevelSelectorLayer::OnPlayButtonClicked() {
    auto& event = UIEvents::Current().cEventPlaySelected;
    event.LevelIndex = mLevelIndex;
    SendEventToParent(&event);
}

void LevelSelectorLayer::ProcessLoadingStatus(bool isFirst, float time) {
    if (isFirst) {
        mLevelIndex = NoLevel;
        LoadAction();
        ProcessAction(Actions::ChooseNextLevel, 0);
    }
    LayerPanel::ProcessLoadingStatus(isFirst, time);
}

void LevelSelectorLayer::ProcessOpeningStatus(bool isFirst, float time) {
    if (isFirst) AllowPlay(false);
    LayerPanel::ProcessOpeningStatus(isFirst, time);
}

void LevelSelectorLayer::OnAction(Actions action, bool isFirst) {
    if (isFirst && action == Actions::ChooseNextLevel) RefreshLevels();
    if (isFirst && action == Actions::Inactive) AllowPlay(false);
}

void LevelSelectorLayer::AllowPlay(bool isAllowed) {
    if (PlayButton) PlayButton->IsInteractable = isAllowed;
}

}  // namespace Zep
