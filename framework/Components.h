#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Corvand {

/// Makes the framework's components available to scene files.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Corvand
