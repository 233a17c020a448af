#pragma once

#include "framework/Panel/PanelLink.h"

namespace Tav {

/// Opens the level page at which the player stopped, and points the link at it. When nothing is stored, or a name that
/// is no level page's (as after an update that dropped a level), the link's own page opens.
void OpenStoredLevel(Corvand::Panel::PanelLink& link);

}  // namespace Tav
