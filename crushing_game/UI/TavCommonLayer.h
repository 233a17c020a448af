#pragma once

#include "framework/Panel/LayerPanel.h"

namespace Cm {

/// A layer that only shows things, such as a background.
class TavCommonLayer : public Corvand::Panel::LayerPanel {};

}  // namespace Cm
