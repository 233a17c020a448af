/*
 * Opens the page that each of the selector's events asks for: the menu, the chosen level, or the
 * stored level, for which BackLevelPage is handed to OpenStoredLevel. Whether handled here or not,
 * every event then goes on to the base class.
 */
#include "crushing_game/UI/LevelSelectorPage/TavLevelSelectorPage.h"

#include "crushing_game/UI/StoredLevel.h"
#include "crushing_game/UI/TavUIEvents.h"

namespace Tav {

void TavLevelSelectorPage::Describe(Engine::Fields<TavLevelSelectorPage>& fields) {
    fields.Inherit<LevelChoicePage>();
    fields.Add("BackLevelPage", &TavLevelSelectorPage::BackLevelPage);
}

void TavLevelSelectorPage::RegisterLinks() {
    LevelChoicePage::RegisterLinks();
    RegisterLink(&BackLevelPage);
}

void TavLevelSelectorPage::OnEvent(Panel* sender, const Event* e) {
    if (EventAs<TavUIEvents::EventMenuSelected>(e)) {
        MenuPage.OpenPanel(false);
    } else if (const auto* play = EventAs<TavUIEvents::EventPlaySelected>(e)) {
        OpenLevel(play->LevelIndex);
    } else if (EventAs<TavUIEvents::EventBackSelected>(e)) {
        OpenStoredLevel(BackLevelPage);
    }
    LevelChoicePage::OnEvent(sender, e);
}

}  // namespace Tav
