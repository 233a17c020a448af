#pragma once

#include <algorithm>
#include <string_view>

#include "engine/Scene/SceneObject.h"

namespace Engine {

/// Follows a path of steps split by '/' from `object`: ".." is the parent, "." the object itself, and any other step
/// the child that `childNamed(parent, name)` gives. Null once a step leads nowhere.
template <class ChildNamed>
SceneObject* FollowPath(SceneObject* object, std::string_view path, const ChildNamed& childNamed) {
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            object = object->Parent();
        } else if (step != ".") {
            object = childNamed(*object, step);
        }
    }
    return object;
}

}  // namespace Engine
