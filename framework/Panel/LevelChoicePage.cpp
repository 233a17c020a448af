/*
 * Ties a level selector layer, a menu page and the level pages together by links. Loading prepares
 * the action machine, entering Opening starts Selecting, which has the layer refresh its Play
 * button, and the active page then feeds its time to the action.
 */
#include "framework/Panel/LevelChoicePage.h"

#include "framework/Panel/LevelChoiceLayer.h"

namespace Corvand::Panel {

void LevelChoicePage::Describe(Engine::Fields<LevelChoicePage>& fields) {
    fields.Inherit<PagePanel>();
    fields.Add("LevelSelectorLayer", &LevelChoicePage::LevelSelectorLayer);
    fields.Add("MenuPage", &LevelChoicePage::MenuPage);
    fields.Add("LevelPages", &LevelChoicePage::LevelPages);
}

void LevelChoicePage::OpenLevel(int number) {
    // Numbers start at 1 and the list at 0: with three pages, 3 opens LevelPages[2], while 0 and 4
    // do nothing.
    if (number >= 1 && number <= std::ssize(LevelPages)) LevelPages[number - 1].OpenPanel(false);
}

void LevelChoicePage::RegisterLinks() {
    PagePanel::RegisterLinks();
    RegisterLink(&LevelSelectorLayer);
    RegisterLink(&MenuPage);
    // By reference, because the addresses of the elements are kept; LevelPages must not be resized
    // after this.
    for (PanelLink& link : LevelPages) RegisterLink(&link);
}

void LevelChoicePage::ProcessLoadingStatus(bool isFirst, float time) {
    if (isFirst) LoadAction();
    PagePanel::ProcessLoadingStatus(isFirst, time);
}

void LevelChoicePage::ProcessOpeningStatus(bool isFirst, float time) {
    // Runs before the base handler, which is the one that opens the sub-panels.
    if (isFirst) ProcessAction(Actions::Selecting, 0);
    PagePanel::ProcessOpeningStatus(isFirst, time);
}

void LevelChoicePage::ProcessActiveStatus(bool isFirst, float time) {
    ProcessAction(time);
    PagePanel::ProcessActiveStatus(isFirst, time);
}

void LevelChoicePage::OnAction(Actions action, bool isFirst) {
    if (!isFirst || action != Actions::Selecting) return;
    if (auto* layer = LevelSelectorLayer.GetLinkedPanel<LevelChoiceLayer>()) layer->RefreshLevels();
}

}  // namespace Corvand::Panel
