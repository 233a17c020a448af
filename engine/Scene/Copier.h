#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Scene/Scene.h"

namespace Engine {

/// Copies one object tree. The copy lies outside the running scene, so it gets no calls while it is incomplete.
class Scene::Copier {
public:
    explicit Copier(Scene& scene) : mScene(scene) {}

    SceneObject& Copy(const SceneObject& source);

private:
    SceneObject& CopyStructure(const SceneObject& source, Transform* parent);

    Scene& mScene;
    std::vector<std::pair<const Component*, Component*>> mComponents;
    std::unordered_map<const Entity*, Entity*> mCopies;  ///< Looked up, never walked.
};

}  // namespace Engine
