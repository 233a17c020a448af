#pragma once

#include "ball_game/Game/ZepGameHandler.h"
#include "engine/Core/Geometry.h"
#include "framework/Panel/LayerPanel.h"

namespace Engine {
class RectTransform;
}

namespace Zep {

class ZepGame;

/// Hosts the game, and keeps its level fitted into a rectangle of a canvas that lies in the world.
class ZepLevelGameLayer : public Corvand::Panel::LayerPanel, public ZepGameHandler {
public:
    Engine::Handle<ZepGame> Game;
    Engine::Handle<Engine::RectTransform> ContainerT;
    Engine::Vec3 ContainingOffset;  ///< In world units.

    static void Describe(Engine::Fields<ZepLevelGameLayer>& fields);

    Engine::Rect GetWorldRect(Engine::RectTransform& rt) const;
    void RefreshGameContainer();
    void OnRefreshingGameContainer() override { RefreshGameContainer(); }
    void OnCollectiblesAreChanged(int counter, int allNumber);

protected:
    void ProcessLoadingStatus(bool isFirst, float time) override;
    void OnAfterUpdate() override;

private:
    Engine::Rect mFittedRect;
};

}  // namespace Zep
