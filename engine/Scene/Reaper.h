#pragma once

#include <vector>

#include "engine/Scene/Scene.h"

namespace Engine {

/// Carries out destruction requests. Everything gets its last calls before anything is freed, and whatever those
/// calls destroy, or put under a dying object, goes in the same sweep.
class Scene::Reaper {
public:
    explicit Reaper(Scene& scene) : mScene(scene) {}

    /// Makes the last calls and empties `requests`.
    void Sweep(std::vector<Handle<Entity>>& requests);
    void Free();

private:
    /// True when anything new was told of its end.
    bool Condemn(SceneObject& object);
    bool Condemn(Component& component);

    Scene& mScene;
    std::vector<SceneObject*> mObjects;
    std::vector<Component*> mSingleComponents;
};

}  // namespace Engine
