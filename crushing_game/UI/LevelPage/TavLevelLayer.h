#pragma once

#include "framework/Panel/LayerPanel.h"

namespace Tav {

/// Holds the layers of a level page, and passes their events on to it.
class TavLevelLayer : public Corvand::Panel::LayerPanel {
public:
    Corvand::Panel::PanelLink GameLayer;
    Corvand::Panel::PanelLink FrameLayer;
    Corvand::Panel::PanelLink BGLayer;
    Corvand::Panel::PanelLink MenuPanel;
    Corvand::Panel::PanelLink InterFaderLayer;

    static void Describe(Engine::Fields<TavLevelLayer>& fields);

    void OnEvent(Panel* sender, const Event* e) override;

protected:
    void RegisterLinks() override;
};

}  // namespace Tav
