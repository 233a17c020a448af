#include "engine/Scene/ObjectPaths.h"

#include <algorithm>

#include "engine/Scene/SceneObject.h"

namespace Engine {

SceneObject* ObjectPaths::Find(const SceneObject& start, std::string_view path) const {
    SceneObject* object = &start.GetTransform().GetObject();
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            object = object->Parent();
        } else if (step != ".") {
            object = ChildNamed(*object, step);
        }
    }
    return object;
}

SceneObject* ObjectPaths::ChildNamed(const SceneObject& parent, std::string_view name) const {
    const TransformList& children = parent.GetTransform().Children();
    if (children.size() < IndexedFrom) {
        for (const Transform& child : children) {
            if (child.GetObject().Name() == name) return &child.GetObject();
        }
        return nullptr;
    }

    auto [place, isNew] = mChildrenByName.try_emplace(&parent);
    if (isNew) {
        for (const Transform& child : children) place->second.try_emplace(child.GetObject().Name(), &child.GetObject());
    }
    const auto found = place->second.find(std::string(name));
    return found == place->second.end() ? nullptr : found->second;
}

}  // namespace Engine
