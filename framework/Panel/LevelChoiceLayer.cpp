/*
 * Keeps the number of the chosen level and lets Play be pressed once that number is zero or more.
 * A click stores the number and switches the button at once; entering Loading forgets the choice,
 * and entering Opening switches the button off whatever was chosen before.
 */
#include "framework/Panel/LevelChoiceLayer.h"

#include "engine/Widgets/Button.h"

namespace Corvand::Panel {

void LevelChoiceLayer::Describe(Engine::Fields<LevelChoiceLayer>& fields) {
    fields.Inherit<LayerPanel>();
    fields.Add("Levels", &LevelChoiceLayer::Levels);
    fields.Add("PlayButton", &LevelChoiceLayer::PlayButton);
    fields.AddOperation("OnLevelButtonClicked", &LevelChoiceLayer::OnLevelButtonClicked);
}

void LevelChoiceLayer::RefreshLevels() {
    // Without Levels the button is left as it was. Otherwise a stored 3 turns it on and NoLevel,
    // which is -1, turns it off.
    if (Levels) AllowPlay(mLevelIndex >= 0);
}

void LevelChoiceLayer::OnLevelButtonClicked(int levelIndex) {
    mLevelIndex = levelIndex;
    AllowPlay(mLevelIndex >= 0);
}

void LevelChoiceLayer::ProcessLoadingStatus(bool isFirst, float time) {
    if (isFirst) {
        // Reset before the action starts, so a RefreshLevels that comes before the next click
        // turns Play off.
        mLevelIndex = NoLevel;
        LoadAction();
        ProcessAction(Actions::ChooseNextLevel, 0);
    }
    LayerPanel::ProcessLoadingStatus(isFirst, time);
}

void LevelChoiceLayer::ProcessOpeningStatus(bool isFirst, float time) {
    if (isFirst) AllowPlay(false);
    LayerPanel::ProcessOpeningStatus(isFirst, time);
}

void LevelChoiceLayer::OnAction(Actions action, bool isFirst) {
    if (!isFirst) return;
    if (action == Actions::Inactive) AllowPlay(false);
    if (action == Actions::ChooseNextLevel) RefreshLevels();
}

void LevelChoiceLayer::AllowPlay(bool isAllowed) {
    if (PlayButton) PlayButton->IsInteractable = isAllowed;
}

}  // namespace Corvand::Panel
