#pragma once

#include "framework/Panel/LayerPanel.h"

namespace Engine {
class Slider;
}

namespace Corvand::Visuals {
class LettraSprite;
}

namespace Zep {

/// The stars counter and the buttons above a level.
class ZepLevelFrameLayer : public Corvand::Panel::LayerPanel {
public:
    Engine::Handle<Engine::Slider> CollectibleSlider;
    Engine::Handle<Corvand::Visuals::LettraSprite> CollectibleCounter;

    static void Describe(Engine::Fields<ZepLevelFrameLayer>& fields);

    void SetCollectible(int counter, int allNumber);
    void OnMenuButtonClicked();
    void OnRefreshButtonClicked();
};

}  // namespace Zep
