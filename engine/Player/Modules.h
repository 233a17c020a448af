#pragma once

namespace Engine {

class Scene;

/// Gives a scene the engine's systems and makes the engine's components available to its files.
void AddEngineModules(Scene& scene);

}  // namespace Engine
