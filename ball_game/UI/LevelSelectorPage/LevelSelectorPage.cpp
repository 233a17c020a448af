#include "ball_game/UI/LevelSelectorPage/LevelSelectorPage.h"

#include "ball_game/UI/LevelSelectorPage/LevelSelectorLayer.h"
#include "ball_game/UI/UIEvents.h"

namespace Zep {

void LevelSelectorPage::Describe(Engine::Fields<LevelSelectorPage>& fields) {
    fields.Inherit<PagePanel>();
    fields.Add("LevelSelectorLayer", &LevelSelectorPage::LevelSelectorLayer);
    fields.Add("MenuPage", &LevelSelectorPage::MenuPage);
    fields.Add("LevelPages", &LevelSelectorPage::LevelPages);
}

void LevelSelectorPage::OnEvent(Panel* sender, const Event* e) {
    if (dynamic_cast<const UIEvents::EventMenuSelected*>(e)) {
        MenuPage.OpenPanel(false);
    } else if (const auto* play = dynamic_cast<const UIEvents::EventPlaySelected*>(e)) {
        const int number = play->LevelIndex;
        if (number >= 1 && number <= std::ssize(LevelPages)) LevelPages[number - 1].OpenPanel(false);
    } else {
        PagePanel::OnEvent(sender, e);
    }
}

void LevelSelectorPage::RegisterLinks() {
    PagePanel::RegisterLinks();
    RegisterLink(&LevelSelectorLayer);
    RegisterLink(&MenuPage);
    for (auto& link : LevelPages) RegisterLink(&link);
}

void LevelSelectorPage::ProcessLoadingStatus(bool isFirst, float time) {
    if (isFirst) LoadAction();
    PagePanel::ProcessLoadingStatus(isFirst, time);
}

void LevelSelectorPage::ProcessOpeningStatus(bool isFirst, float time) {
    if (isFirst) ProcessAction(Actions::Selecting, 0);
    PagePanel::ProcessOpeningStatus(isFirst, time);
}

void LevelSelectorPage::ProcessActiveStatus(bool isFirst, float time) {
    ProcessAction(time);
    PagePanel::ProcessActiveStatus(isFirst, time);
}

void LevelSelectorPage::OnAction(Actions action, bool isFirst) {
    if (!isFirst || action != Actions::Selecting) return;
    if (auto* layer = LevelSelectorLayer.GetLinkedPanel<Zep::LevelSelectorLayer>()) layer->RefreshLevels();
}

}  // namespace Zep
