#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Scene/ObjectPaths.h"
#include "engine/Scene/Scene.h"

namespace Engine {

/// Builds one object tree from data, outside play mode and outside the running scene; docs/scenes.md has the format.
/// All objects are made before any field is read, so references can point forwards. A tree that is not finished is
/// destroyed with its builder.
class TreeBuilder {
public:
    explicit TreeBuilder(Scene& scene) : mScene(scene), mEditMode(scene) {}
    ~TreeBuilder();

    SceneObject& CreateTemplate(const std::string& name);
    /// The scene's top objects are the children of the result.
    SceneObject& CreateScene(const DataNode& file, const std::string& name);
    /// Reads the fields, then bakes.
    void Finish();

private:
    struct PendingFields {
        Component* Target;
        const DataNode* Map;
        SceneObject* FileRoot;
    };

    void Apply(SceneObject& object, const DataNode& description, SceneObject& fileRoot);
    void ApplyTemplate(SceneObject& object, const std::string& name);
    void ApplyEntry(SceneObject& object, const DataNode& entry, SceneObject& fileRoot);
    void ApplyPose(Transform& transform, const DataNode& entry);
    void ApplyOverrides(SceneObject& object, const DataNode& overrides, SceneObject& fileRoot);
    void AddChildren(SceneObject& parent, const DataNode& children, SceneObject& fileRoot);
    Component& ComponentFor(SceneObject& object, const DataNode& entry);

    Scene& mScene;
    Scene::EditMode mEditMode;
    SceneObject* mUnfinishedRoot = nullptr;
    std::string mFileName;  ///< Of the tree being built.
    std::vector<PendingFields> mPending;
    std::map<std::pair<std::int64_t, std::string>, Component*> mComponentsByKey;
    std::vector<std::string> mOpenTemplates;
    ObjectPaths mPaths;  ///< Forgotten whenever the tree gains objects or names change.
    int mDepth = 0;
    int mDescriptionCount = 0;
};

}  // namespace Engine
