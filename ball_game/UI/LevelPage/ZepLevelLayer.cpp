/*
 * Joins the game layer and the frame layer into one level page. It passes their menu, reset and
 * star events on to its own parent, and drives its actions from the panel's loading, active and
 * closing statuses.
 */
#include "ball_game/UI/LevelPage/ZepLevelLayer.h"

#include "ball_game/UI/UIEvents.h"

namespace Zep {

void ZepLevelLayer::Describe(Engine::Fields<ZepLevelLayer>& fields) {
    fields.Inherit<LayerPanel>();
    fields.Add("GameLayer", &ZepLevelLayer::GameLayer);
    fields.Add("FrameLayer", &ZepLevelLayer::FrameLayer);
}

void ZepLevelLayer::OnEvent(Panel* sender, const Event* e) {
    if (EventAs<UIEvents::EventMenuSelected>(e) || EventAs<UIEvents::EventResetSelected>(e) ||
        EventAs<UIEvents::EventCollectibleChanged>(e)) {
        // The same event object goes on, so the star numbers arrive as the game layer set them.
        SendEventToParent(e);
    } else {
        LayerPanel::OnEvent(sender, e);
    }
}

void ZepLevelLayer::RegisterLinks() {
    LayerPanel::RegisterLinks();
    RegisterLink(&GameLayer);
    RegisterLink(&FrameLayer);
}

void ZepLevelLayer::ProcessLoadingStatus(bool isFirst, float time) {
    if (isFirst) {
        LoadAction();
        ProcessAction(Actions::Loading, 0);
    }
    LayerPanel::ProcessLoadingStatus(isFirst, time);
}

void ZepLevelLayer::ProcessActiveStatus(bool isFirst, float time) {
    if (isFirst) ProcessAction(Actions::Game, 0);
    // This also runs on the first step, right after the switch to the Game action.
    ProcessAction(time);
    LayerPanel::ProcessActiveStatus(isFirst, time);
}

void ZepLevelLayer::ProcessClosingReadyStatus(bool isFirst, float time) {
    // Tested on each call and not just the first, as the layer may become inactive later in this
    // status.
    if (IsInactive()) ProcessAction(Actions::Inactive, 0);
    LayerPanel::ProcessClosingReadyStatus(isFirst, time);
}

}  // namespace Zep
