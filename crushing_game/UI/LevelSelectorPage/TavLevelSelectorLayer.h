#pragma once

#include "framework/Panel/ActionMachine.h"
#include "framework/Panel/LayerPanel.h"

namespace Engine {
class Button;
}

namespace Tav {

enum class TavLevelSelectorLayerActions { Inactive, ChooseNextLevel, Ready };

/// The level buttons, and a Play button that works once one of them is chosen.
class TavLevelSelectorLayer : public Corvand::Panel::LayerPanel,
                              public Corvand::Panel::ActionMachine<TavLevelSelectorLayerActions> {
public:
    Engine::Handle<Engine::SceneObject> Levels;  ///< Holds the level buttons.
    Engine::Handle<Engine::Button> PlayButton;

    static void Describe(Engine::Fields<TavLevelSelectorLayer>& fields);

    /// The chosen level's number, or -1.
    int LevelIndex() const { return mLevelIndex; }
    void RefreshLevels();

    void OnLevelButtonClicked(int levelIndex);
    void OnMenuButtonClicked();
    void OnBackButtonClicked();
    void OnPlayButtonClicked();

protected:
    void ProcessLoadingStatus(bool isFirst, float time) override;
    void ProcessOpeningStatus(bool isFirst, float time) override;
    void OnAction(Actions action, bool isFirst) override;

private:
    void AllowPlay(bool isAllowed);

    int mLevelIndex = 0;
};

}  // namespace Tav
