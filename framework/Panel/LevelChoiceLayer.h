#pragma once

#include "framework/Panel/ActionMachine.h"
#include "framework/Panel/LayerPanel.h"

namespace Engine {
class Button;
}

namespace Corvand::Panel {

enum class LevelChoiceLayerActions { Inactive, ChooseNextLevel, Ready };

/// Base of a game's level selector layer: the level buttons, and a Play button that works once one of them is chosen.
/// The game adds the operations that send its own events.
class LevelChoiceLayer : public LayerPanel, public ActionMachine<LevelChoiceLayerActions> {
public:
    static constexpr int NoLevel = -1;

    Engine::Handle<Engine::SceneObject> Levels;  ///< Holds the level buttons.
    Engine::Handle<Engine::Button> PlayButton;

    static void Describe(Engine::Fields<LevelChoiceLayer>& fields);

    /// The chosen level's number, from 1. Loading sets it to NoLevel.
    int LevelIndex() const { return mLevelIndex; }
    void RefreshLevels();
    void OnLevelButtonClicked(int levelIndex);

protected:
    void ProcessLoadingStatus(bool isFirst, float time) override;
    void ProcessOpeningStatus(bool isFirst, float time) override;
    void OnAction(Actions action, bool isFirst) override;

private:
    void AllowPlay(bool isAllowed);

    int mLevelIndex = 0;
};

}  // namespace Corvand::Panel
