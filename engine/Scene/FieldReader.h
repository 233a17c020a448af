#pragma once

#include <typeinfo>

#include "engine/Scene/DataNode.h"

namespace Engine {

class AssetStore;
class Entity;
class ObjectPaths;
class Scene;
class SceneObject;

/// What reading a value from a file may need: the assets, and the objects that its references start from.
struct FieldReader {
    Scene& TheScene;
    SceneObject* Owner = nullptr;        ///< The object whose component is being read; none in an asset file.
    SceneObject* FileRoot = nullptr;     ///< The top object of the file or template in which the value is written.
    const ObjectPaths* Paths = nullptr;  ///< A builder's, to follow paths in its tree; else they are searched.

    AssetStore& Assets() const;

    /// Follows a reference (see docs/scenes.md); never null.
    SceneObject& FindObject(const DataNode& reference) const;
    /// The object referred to or, failing that, its first component for which `accepts` holds.
    Entity& FindEntity(const DataNode& reference, bool (*accepts)(const Entity&), const std::type_info& wanted) const;
};

}  // namespace Engine
