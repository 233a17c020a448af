#pragma once

#include "framework/Panel/Panel.h"

namespace Corvand::Panel {

/// A panel inside a page or another layer, put there by a link and stepped by its parent. Nothing switches its object
/// on or off: it is seen with its page and shaped by its animator.
class LayerPanel : public Panel {
public:
    std::string ToString() const override { return "Layer" + Panel::ToString(); }
    void UpdateFromPanelCanvas() { ProcessStatus(0); }
};

}  // namespace Corvand::Panel
