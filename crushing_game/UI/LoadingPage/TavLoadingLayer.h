#pragma once

#include "framework/Panel/LayerPanel.h"

namespace Tav {

/// The title that the loading page shows.
class TavLoadingLayer : public Corvand::Panel::LayerPanel {};

}  // namespace Tav
