#pragma once

#include <string>

#include "framework/Panel/LayerPanel.h"

namespace Tav {

/// Tells which services the game uses.
class TavConsentServicesLayer : public Corvand::Panel::LayerPanel {
public:
    static void Describe(Engine::Fields<TavConsentServicesLayer>& fields);

    void OnBackIsClicked();
    void OnLinkIsClicked(const std::string& link);
};

}  // namespace Tav
