#pragma once

#include "framework/Panel/ActionMachine.h"
#include "framework/Panel/LayerPanel.h"

namespace Zep {

enum class ZepLevelLayerActions { Inactive, Loading, Game };

/// Holds the game layer and the frame layer, and passes their events on to the page.
class ZepLevelLayer : public Corvand::Panel::LayerPanel, public Corvand::Panel::ActionMachine<ZepLevelLayerActions> {
public:
    Corvand::Panel::PanelLink GameLayer;
    Corvand::Panel::PanelLink FrameLayer;

    static void Describe(Engine::Fields<ZepLevelLayer>& fields);

    void OnEvent(Panel* sender, const Event* e) override;

protected:
    void RegisterLinks() override;
    void ProcessLoadingStatus(bool isFirst, float time) override;
    void ProcessActiveStatus(bool isFirst, float time) override;
    void ProcessClosingReadyStatus(bool isFirst, float time) override;
};

}  // namespace Zep
