/*
 * Opens the menu or the chosen level, then hands every event, also one handled here, on to
 * LevelChoicePage.
 */
#include "ball_game/UI/LevelSelectorPage/LevelSelectorPage.h"

#include "ball_game/UI/UIEvents.h"

namespace Zep {

void LevelSelectorPage::OnEvent(Panel* sender, const Event* e) {
    if (EventAs<UIEvents::EventMenuSelected>(e)) {
        MenuPage.OpenPanel(false);
    } else if (const auto* play = EventAs<UIEvents::EventPlaySelected>(e)) {
        OpenLevel(play->LevelIndex);
    }
    LevelChoicePage::OnEvent(sender, e);
}

}  // namespace Zep
