#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Zep {

/// Makes the game's own components available to scene files.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Zep
