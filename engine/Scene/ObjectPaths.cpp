/*
 * Resolves paths with the shared FollowPath walk and supplies the child lookup: a plain scan for
 * few children, a name index for many, which is built at first use and kept until Forget.
 */
#include "engine/Scene/ObjectPaths.h"

#include <algorithm>

#include "engine/Scene/PathSteps.h"

namespace Engine {

SceneObject* ObjectPaths::Find(const SceneObject& start, std::string_view path) const {
    const auto childNamed = [this](const SceneObject& parent, std::string_view name) {
        return ChildNamed(parent, name);
    };
    return FollowPath(&start.GetTransform().GetObject(), path, childNamed);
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
        // try_emplace leaves an existing entry alone, so of several children with one name the
        // first in sibling order wins, as in the scan above.
        for (const Transform& child : children) place->second.try_emplace(child.GetObject().Name(), &child.GetObject());
    }
    const auto found = place->second.find(std::string(name));
    return found == place->second.end() ? nullptr : found->second;
}

}  // namespace Engine
