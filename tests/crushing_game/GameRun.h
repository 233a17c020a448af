#pragma once

#include "crushing_game/Game/TavCrushItem.h"
#include "crushing_game/Game/TavGame.h"
#include "crushing_game/Game/TavGlobals.h"
#include "crushing_game/UI/LevelPage/TavLevelPage.h"
#include "engine/Widgets/Control.h"
#include "framework/Panel/PanelCanvas.h"
#include "tests/Support/Stage.h"
#include "tests/Support/TemporaryFolder.h"

namespace Tav {

/// The shipped game, whole, played by taps on the screen. What cannot be done throws.
class GameRun : public Testing::Stage {
public:
    using Actions = TavLevelPage::Actions;

    GameRun() : Stage("crushing_game") {}
    /// The device has its last save to make while the data folder is still there.
    ~GameRun() { Restart(); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// Quits, and starts the game again with what it has saved.
    void Launch();
    /// Launches as a player who has confirmed the age and stopped at that page.
    void LaunchAt(const std::string& storedLevelName);
    /// Launches into Level1, and waits for its hint.
    void LaunchIntoPlay();
    const Testing::TemporaryFolder& DataFolder() const { return mDataFolder; }

    Corvand::Panel::PanelCanvas& Canvas() { return ComponentAt<Corvand::Panel::PanelCanvas>("Interface"); }
    /// The active page, which must be a level's.
    TavLevelPage& Page();
    TavGame& Game() { return ComponentAt<TavGame>("World/Game"); }
    /// The analytics events that begin with "progression", without that word.
    std::vector<std::string> Progress();

    /// These also wait for the page's animations to settle.
    void AwaitPage(std::string_view name);
    void AwaitAction(Actions action);

    /// The last active object of the interface with that name, which is the one on top; or null.
    Engine::SceneObject* Shown(std::string_view name);
    std::string TextOf(std::string_view name);
    static Engine::Rect PixelsOf(const Engine::SceneObject& widget);
    static Engine::Vec2 PixelOf(const Engine::Component& inWorld);

    /// Taps the widget of that name, and lets half a second pass.
    void Press(std::string_view name);
    /// Taps the block that the hint points at, and waits until it is gone.
    void CrushBlock();
    /// Level1 is won by crushing all of its blocks.
    void CrushAllBlocks();
    /// Removes every target between two frames, as a danger item does.
    void RemoveTargets();

protected:
    void StoreProgress(const std::string& levelName);
    void LoadMain();

private:
    void Require(bool condition, std::string_view what);

    Testing::TemporaryFolder mDataFolder;
};

}  // namespace Tav
