/*
 * Ties the life of a level to the statuses of its page. The first call of the opening status
 * requests LoadLevel, the first call of the closing-ready status requests DeleteLevel, and
 * OnAction carries both out on the game. The page holds no pointer to that game: it is looked up
 * through LevelLayer and then the game layer each time. Events from the layers arrive in OnEvent,
 * which handles some here and passes the others to PagePanel.
 */
#include "ball_game/UI/LevelPage/ZepLevelPage.h"

#include "ball_game/Game/ZepGame.h"
#include "ball_game/UI/LevelPage/ZepLevelFrameLayer.h"
#include "ball_game/UI/LevelPage/ZepLevelGameLayer.h"
#include "ball_game/UI/LevelPage/ZepLevelLayer.h"
#include "ball_game/UI/UIEvents.h"

namespace Zep {

void ZepLevelPage::Describe(Engine::Fields<ZepLevelPage>& fields) {
    fields.Inherit<PagePanel>();
    fields.Add("BGLayer", &ZepLevelPage::BGLayer);
    fields.Add("LevelLayer", &ZepLevelPage::LevelLayer);
    fields.Add("MenuPage", &ZepLevelPage::MenuPage);
    fields.Add("Level", &ZepLevelPage::Level);
}

ZepLevelFrameLayer* ZepLevelPage::FrameLayer() const {
    const auto* layer = LevelLayer.GetLinkedPanel<ZepLevelLayer>();
    return layer ? layer->FrameLayer.GetLinkedPanel<ZepLevelFrameLayer>() : nullptr;
}

ZepLevelGameLayer* ZepLevelPage::GameLayer() const {
    const auto* layer = LevelLayer.GetLinkedPanel<ZepLevelLayer>();
    return layer ? layer->GameLayer.GetLinkedPanel<ZepLevelGameLayer>() : nullptr;
}

// The layer is tested first because the second message asks it for its text.
ZepGame& ZepLevelPage::Game() const {
    const ZepLevelGameLayer* layer = GameLayer();
    if (!layer) throw Engine::Error("No game layer is added/loaded! " + ToString());
    if (!layer->Game) throw Engine::Error("No game is defined in game layer! " + layer->ToString());
    return *layer->Game;
}

void ZepLevelPage::OnEvent(Panel* sender, const Event* e) {
    // Menu and collectible events end here and do not reach PagePanel. A collectible change that
    // comes without a frame layer is dropped.
    if (EventAs<UIEvents::EventMenuSelected>(e)) {
        MenuPage.OpenPanel(false);
    } else if (const auto* change = EventAs<UIEvents::EventCollectibleChanged>(e)) {
        if (ZepLevelFrameLayer* frame = FrameLayer()) frame->SetCollectible(change->counter, change->allNumber);
    } else {
        const ZepLevelGameLayer* layer = GameLayer();
        // Tests the pointers instead of calling Game(), which would throw: without a game, a reset
        // does nothing here and still goes on to PagePanel.
        if (EventAs<UIEvents::EventResetSelected>(e) && layer && layer->Game) layer->Game->ResetLevel();
        PagePanel::OnEvent(sender, e);
    }
}

void ZepLevelPage::RegisterLinks() {
    PagePanel::RegisterLinks();
    RegisterLink(&BGLayer);
    RegisterLink(&LevelLayer);
    RegisterLink(&MenuPage);
}

void ZepLevelPage::ProcessLoadingStatus(bool isFirst, float time) {
    if (isFirst) LoadAction();
    PagePanel::ProcessLoadingStatus(isFirst, time);
}

void ZepLevelPage::ProcessOpeningStatus(bool isFirst, float time) {
    if (isFirst) ProcessAction(Actions::LoadLevel, 0);
    PagePanel::ProcessOpeningStatus(isFirst, time);
}

void ZepLevelPage::ProcessActiveStatus(bool isFirst, float time) {
    ProcessAction(time);
    PagePanel::ProcessActiveStatus(isFirst, time);
}

void ZepLevelPage::ProcessClosingReadyStatus(bool isFirst, float time) {
    if (isFirst) ProcessAction(Actions::DeleteLevel, 0);
    PagePanel::ProcessClosingReadyStatus(isFirst, time);
}

void ZepLevelPage::OnAction(Actions action, bool isFirst) {
    // Further calls for the same action must not build or delete the level again.
    if (!isFirst) return;
    if (action == Actions::LoadLevel) {
        Level = LoadComponent(Level);
        if (Level) Level->LoadComponent();
        Game().LoadLevel(Level);
    } else if (action == Actions::DeleteLevel) {
        Game().DeleteLevel();
    }
}

}  // namespace Zep
