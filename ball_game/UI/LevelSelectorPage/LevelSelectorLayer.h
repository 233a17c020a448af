#pragma once

#include "framework/Panel/ActionMachine.h"
#include "framework/Panel/LayerPanel.h"

namespace Engine {
class Button;
}

namespace Zep {

enum class LevelSelectorLayerActions { Inactive, ChooseNextLevel, Ready };

/// The level buttons, and the Play button that waits for one of them to be chosen.
class LevelSelectorLayer : public Corvand::Panel::LayerPanel,
                           public Corvand::Panel::ActionMachine<LevelSelectorLayerActions> {
public:
    static constexpr int NoLevel = -1;

    Engine::Handle<Engine::SceneObject> Levels;  ///< Holds the level buttons.
    Engine::Handle<Engine::Button> PlayButton;

    static void Describe(Engine::Fields<LevelSelectorLayer>& fields);

    /// The chosen level's number, from 1, or NoLevel.
    int LevelIndex() const { return mLevelIndex; }
    void RefreshLevels();

    void OnLevelButtonClicked(int levelIndex);
    void OnMenuButtonClicked();
    void OnPlayButtonClicked();

protected:
    void ProcessLoadingStatus(bool isFirst, float time) override;
    void ProcessOpeningStatus(bool isFirst, float time) override;
    void OnAction(Actions action, bool isFirst) override;

private:
    void AllowPlay(bool isAllowed);

    int mLevelIndex = NoLevel;
};

}  // namespace Zep
