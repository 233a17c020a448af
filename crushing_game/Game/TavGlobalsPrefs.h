#pragma once

#include "framework/Common/GlobalsPrefs.h"

namespace Tav {

/// The game keeps nothing application-wide beyond what the framework does.
class TavGlobalsPrefs : public Corvand::Common::GlobalsPrefs {};

}  // namespace Tav
