#pragma once

#include "engine/Scene/ComponentRegistry.h"

namespace Fuzzing {

/// Those of the framework and of both games.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Fuzzing
