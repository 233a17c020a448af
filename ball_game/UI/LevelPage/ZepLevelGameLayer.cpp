/*
 * Connects the game to the panel system. Loading the layer loads the game and makes the layer its
 * handler; after that the layer refits the level whenever its container changes, and passes star
 * counts up as events. The last fitted rectangle is remembered to notice such changes.
 */
#include "ball_game/UI/LevelPage/ZepLevelGameLayer.h"

#include "ball_game/Game/ZepGame.h"
#include "ball_game/UI/UIEvents.h"
#include "engine/Widgets/RectTransform.h"
#include "framework/Panel/PanelCanvas.h"

namespace Zep {

void ZepLevelGameLayer::Describe(Engine::Fields<ZepLevelGameLayer>& fields) {
    fields.Inherit<LayerPanel>();
    fields.Add("Game", &ZepLevelGameLayer::Game);
    fields.Add("ContainerT", &ZepLevelGameLayer::ContainerT);
    fields.Add("ContainingOffset", &ZepLevelGameLayer::ContainingOffset);
}

Engine::Rect ZepLevelGameLayer::GetWorldRect(Engine::RectTransform& rt) const {
    return RequireCanvas().GetWorldRect(rt);
}

void ZepLevelGameLayer::RefreshGameContainer() {
    // Leaving here keeps mFittedRect as it was, so no fit is recorded that did not take place.
    if (!Game || !ContainerT) return;
    mFittedRect = GetWorldRect(*ContainerT);
    const Engine::Transform& container = ContainerT->GetTransform();
    const Engine::Vec3 center = Engine::Vec3(mFittedRect.Center(), container.Position().z) + ContainingOffset;
    // The level turns with the container, so it fills the container's own shape and not the upright box around it.
    const Engine::Rect own = ContainerT->LocalRect();
    // The frame is centred on zero, since position and rotation are passed separately. A 400 x 200
    // container at scale 0.01 gives (-2, -1) to (2, 1). Without abs, a mirrored container would
    // swap minimum and maximum.
    const Engine::Vec2 half =
        Engine::Vec2(own.Width, own.Height) * glm::abs(Engine::Vec2(container.WorldScale())) / 2.0f;
    Game->FitLevelIntoFrame(center, container.Rotation(), 1, Engine::Rect::FromMinMax(-half, half));
}

void ZepLevelGameLayer::OnCollectiblesAreChanged(int counter, int allNumber) {
    auto& event = UIEvents::Shared().cEventCollectibleChanged;
    // The event object is shared and refilled on each call, so a receiver should copy the numbers
    // and not keep the pointer.
    event.counter = counter;
    event.allNumber = allNumber;
    SendEventToParent(&event);
}

void ZepLevelGameLayer::ProcessLoadingStatus(bool isFirst, float time) {
    if (isFirst && Game) {
        Game->LoadAllComponents();
        Game->SetHandler(this);
    }
    LayerPanel::ProcessLoadingStatus(isFirst, time);
}

void ZepLevelGameLayer::OnAfterUpdate() {
    if (!IsVisible() || !ContainerT) return;
    // The rectangle also moves when the screen is resized or turned.
    if (IsOpeningForAnimation() || IsClosingForAnimation() || GetWorldRect(*ContainerT) != mFittedRect) {
        RefreshGameContainer();
    }
}

}  // namespace Zep
