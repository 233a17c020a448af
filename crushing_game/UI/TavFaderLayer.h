#pragma once

#include "framework/Panel/LayerPanel.h"

namespace Tav {

/// Covers the change from one page to the next; its animator does the work.
class TavFaderLayer : public Corvand::Panel::LayerPanel {};

}  // namespace Tav
