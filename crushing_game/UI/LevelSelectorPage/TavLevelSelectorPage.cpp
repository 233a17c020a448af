#include "crushing_game/UI/LevelSelectorPage/TavLevelSelectorPage.h"

#include "crushing_game/UI/LevelSelectorPage/TavLevelSelectorLayer.h"
#include "crushing_game/UI/StoredLevel.h"
#include "crushing_game/UI/TavUIEvents.h"

namespace Tav {

void TavLevelSelectorPage::Describe(Engine::Fields<TavLevelSelectorPage>& fields) {
    fields.Inherit<PagePanel>();
    fields.Add("LevelSelectorLayer", &TavLevelSelectorPage::LevelSelectorLayer);
    fields.Add("MenuPage", &TavLevelSelectorPage::MenuPage);
    fields.Add("LevelPages", &TavLevelSelectorPage::LevelPages);
    fields.Add("BackLevelPage", &TavLevelSelectorPage::BackLevelPage);
}

void TavLevelSelectorPage::RegisterLinks() {
    PagePanel::RegisterLinks();
    RegisterLink(&LevelSelectorLayer);
    RegisterLink(&MenuPage);
    for (Corvand::Panel::PanelLink& link : LevelPages) RegisterLink(&link);
    RegisterLink(&BackLevelPage);
}

void TavLevelSelectorPage::ProcessLoadingStatus(bool isFirst, float time) {
    if (isFirst) LoadAction();
    PagePanel::ProcessLoadingStatus(isFirst, time);
}

void TavLevelSelectorPage::ProcessOpeningStatus(bool isFirst, float time) {
    if (isFirst) ProcessAction(Actions::Selecting, 0);
    PagePanel::ProcessOpeningStatus(isFirst, time);
}

void TavLevelSelectorPage::ProcessActiveStatus(bool isFirst, float time) {
    ProcessAction(time);
    PagePanel::ProcessActiveStatus(isFirst, time);
}

void TavLevelSelectorPage::OnAction(Actions action, bool isFirst) {
    if (action != Actions::Selecting || !isFirst) return;
    if (auto* layer = LevelSelectorLayer.GetLinkedPanel<TavLevelSelectorLayer>()) layer->RefreshLevels();
}

void TavLevelSelectorPage::OnEvent(Panel* sender, const Event* e) {
    if (EventAs<TavUIEvents::EventMenuSelected>(e)) {
        MenuPage.OpenPanel(false);
    } else if (const auto* play = EventAs<TavUIEvents::EventPlaySelected>(e)) {
        const int number = play->LevelIndex;
        if (number >= 1 && number <= std::ssize(LevelPages)) LevelPages[number - 1].OpenPanel(false);
    } else if (EventAs<TavUIEvents::EventBackSelected>(e)) {
        OpenStoredLevel(BackLevelPage);
    }
    PagePanel::OnEvent(sender, e);
}

}  // namespace Tav
