#pragma once

#include "engine/Scene/Component.h"

namespace Corvand::Common {

/// Marks the root of objects that were made from export data.
class ExportDataHolder : public Engine::Component {};

}  // namespace Corvand::Common
