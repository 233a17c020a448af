/*
 * Registers the five layer links of a level and hands each event it receives to its parent before
 * the base class handles it. This is how a report or button press from one of the layers gets to
 * the page that acts on it.
 */
#include "crushing_game/UI/LevelPage/TavLevelLayer.h"

#include "engine/Scene/Fields.h"

namespace Tav {

void TavLevelLayer::Describe(Engine::Fields<TavLevelLayer>& fields) {
    fields.Inherit<LayerPanel>();
    fields.Add("GameLayer", &TavLevelLayer::GameLayer);
    fields.Add("FrameLayer", &TavLevelLayer::FrameLayer);
    fields.Add("BGLayer", &TavLevelLayer::BGLayer);
    fields.Add("MenuPanel", &TavLevelLayer::MenuPanel);
    fields.Add("InterFaderLayer", &TavLevelLayer::InterFaderLayer);
}

void TavLevelLayer::RegisterLinks() {
    LayerPanel::RegisterLinks();
    RegisterLink(&GameLayer);
    RegisterLink(&FrameLayer);
    RegisterLink(&BGLayer);
    RegisterLink(&MenuPanel);
    RegisterLink(&InterFaderLayer);
}

void TavLevelLayer::OnEvent(Panel* sender, const Event* e) {
    SendEventToParent(e);
    LayerPanel::OnEvent(sender, e);
}

}  // namespace Tav
