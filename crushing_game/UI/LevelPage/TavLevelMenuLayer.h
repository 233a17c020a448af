#pragma once

#include "framework/Panel/LayerPanel.h"

namespace Corvand::Visuals {
class LettraSprite;
}

namespace Tav {

/// The menu inside a level. Its switches write the preferences at once; OK applies and saves them, and Cancel puts
/// back what they were when the menu loaded.
class TavLevelMenuLayer : public Corvand::Panel::LayerPanel {
public:
    /// Labels, each somewhere below its switch's toggle.
    Engine::Handle<Corvand::Visuals::LettraSprite> Fullscreen;
    Engine::Handle<Corvand::Visuals::LettraSprite> Tutorials;

    static void Describe(Engine::Fields<TavLevelMenuLayer>& fields);

    void SaveLevelMenu();
    void RestoreLevelMenu();
    /// Gives the screen the preferred mode, as far as it agrees, and shows the preferences on the switches.
    void RefreshLevelMenu();

    void OnOKButtonClicked();
    void OnCancelButtonClicked();
    void OnFullscreenButtonClicked();
    void OnTutorialsButtonClicked();

protected:
    void ProcessLoadingStatus(bool isFirst, float time) override;
    void ProcessOpeningStatus(bool isFirst, float time) override;

private:
    bool mSavedFullscreen = false;
    bool mSavedTutorials = false;
};

}  // namespace Tav
