#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Tav {

/// Makes the game's components, and the framework's under them, available to scene files.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Tav
