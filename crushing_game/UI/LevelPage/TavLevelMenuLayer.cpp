/*
 * Works directly on the live preferences, with a copy of both taken at loading as the way back. A
 * click flips a preference only; the screen mode changes in RefreshLevelMenu, which runs at
 * opening and on OK. OK then saves, while Cancel writes the copy back, and both tell the parent by
 * an event, which leaves closing the menu to the receiver.
 */
#include "crushing_game/UI/LevelPage/TavLevelMenuLayer.h"

#include "crushing_game/Game/TavGlobals.h"
#include "crushing_game/UI/TavUIEvents.h"
#include "engine/Device/Device.h"
#include "engine/Widgets/Toggle.h"
#include "framework/Visuals/Sprites/LettraSprite.h"

namespace Tav {

namespace {

// Finds the toggle by searching upwards from the label, and does nothing when there is none.
void ShowSwitch(const Corvand::Visuals::LettraSprite* label, bool isOn) {
    if (auto* toggle = Corvand::Common::Toolkit::GetAnyParent<Engine::Toggle>(label)) toggle->IsOn = isOn;
}

}  // namespace

void TavLevelMenuLayer::Describe(Engine::Fields<TavLevelMenuLayer>& fields) {
    fields.Inherit<LayerPanel>();
    fields.Add("Fullscreen", &TavLevelMenuLayer::Fullscreen);
    fields.Add("Tutorials", &TavLevelMenuLayer::Tutorials);
    fields.AddOperation("OnOKButtonClicked", &TavLevelMenuLayer::OnOKButtonClicked);
    fields.AddOperation("OnCancelButtonClicked", &TavLevelMenuLayer::OnCancelButtonClicked);
    fields.AddOperation("OnFullscreenButtonClicked", &TavLevelMenuLayer::OnFullscreenButtonClicked);
    fields.AddOperation("OnTutorialsButtonClicked", &TavLevelMenuLayer::OnTutorialsButtonClicked);
}

void TavLevelMenuLayer::ProcessLoadingStatus(bool isFirst, float time) {
    if (isFirst) {
        // The mode can also be changed from outside the game, and opening the menu must not undo that.
        Prefs().SetIsFullscreen(Engine::Device::Current().IsFullScreen());
        // Must follow the line above, so that the copy holds the screen's real mode and Cancel
        // returns to that.
        SaveLevelMenu();
    }
    LayerPanel::ProcessLoadingStatus(isFirst, time);
}

void TavLevelMenuLayer::ProcessOpeningStatus(bool isFirst, float time) {
    if (isFirst) RefreshLevelMenu();
    LayerPanel::ProcessOpeningStatus(isFirst, time);
}

void TavLevelMenuLayer::SaveLevelMenu() {
    mSavedFullscreen = Prefs().IsFullscreen();
    mSavedTutorials = Prefs().IsTutorials();
}

// Needs no call to apply the mode, as the clicks have not touched the screen: fullscreen on, one
// click, then Cancel goes on, off, on in the preferences alone.
void TavLevelMenuLayer::RestoreLevelMenu() {
    Prefs().SetIsFullscreen(mSavedFullscreen);
    Prefs().SetIsTutorials(mSavedTutorials);
}

void TavLevelMenuLayer::RefreshLevelMenu() {
    // Without this label the menu offers no choice of mode, and the screen is left alone.
    if (Fullscreen) {
        TavGlobals::Singleton()->ApplyFullscreen(Prefs().IsFullscreen());
        ShowSwitch(Fullscreen, Prefs().IsFullscreen());
    }
    ShowSwitch(Tutorials, Prefs().IsTutorials());
}

void TavLevelMenuLayer::OnOKButtonClicked() {
    RefreshLevelMenu();
    TavGlobals::Singleton()->SavePrefs();
    SendEventToParent(&TavUIEvents::Shared().cEventOKSelected);
}

void TavLevelMenuLayer::OnCancelButtonClicked() {
    RestoreLevelMenu();
    SendEventToParent(&TavUIEvents::Shared().cEventCancelSelected);
}

void TavLevelMenuLayer::OnFullscreenButtonClicked() {
    Prefs().SetIsFullscreen(!Prefs().IsFullscreen());
}

void TavLevelMenuLayer::OnTutorialsButtonClicked() {
    Prefs().SetIsTutorials(!Prefs().IsTutorials());
}

}  // namespace Tav
