#pragma once

#include <memory>

namespace Carvex {
class Solid;
}
namespace Engine {
class Material;
class SceneObject;
}  // namespace Engine

namespace CSGSceneObject {

/// Shows a solid on an object, in a new mesh and with that one material. Adds the filter and renderer if needed.
void GenerateMesh(Engine::SceneObject& object, std::shared_ptr<Engine::Material> material, const Carvex::Solid& solid);

}  // namespace CSGSceneObject
