#include "framework/Components.h"

namespace Corvand {

void RegisterComponents(Engine::ComponentRegistry&) {}

}  // namespace Corvand
