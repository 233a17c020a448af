/*
 * Redirects the link only if the stored name belongs to a level page, then opens it.
 */
#include "crushing_game/UI/StoredLevel.h"

#include "crushing_game/Game/TavGlobals.h"
#include "crushing_game/UI/LevelPage/TavLevelPage.h"
#include "framework/Panel/PanelCanvas.h"

namespace Tav {

void OpenStoredLevel(Corvand::Panel::PanelLink& link) {
    const std::string name = Prefs().NextLevelName();
    // The cast also gives null when no page was found.
    if (dynamic_cast<TavLevelPage*>(link.PanelCanvas().FindPageByName(name))) link.LinkedName = name;
    link.OpenPanel(false);
}

}  // namespace Tav
