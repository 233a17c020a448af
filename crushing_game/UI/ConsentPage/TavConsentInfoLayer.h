/*
 * Declares an information layer whose one operation of its own reports the back click.
 */
#pragma once

#include "framework/Panel/LayerPanel.h"

namespace Tav {

/// Explains the consents.
class TavConsentInfoLayer : public Corvand::Panel::LayerPanel {
public:
    static void Describe(Engine::Fields<TavConsentInfoLayer>& fields);

    void OnBackIsClicked();
};

}  // namespace Tav
