#pragma once

#include "framework/Panel/LayerPanel.h"

namespace Tav {

/// Covers the rebuilding of a level for a replay; its animator does the work.
class TavInterFaderLayer : public Corvand::Panel::LayerPanel {};

}  // namespace Tav
