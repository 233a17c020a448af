#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class SceneObject;

/// Follows paths the way SceneObject::Find does, but looks a name up among many children at once: each parent's
/// children are indexed by name when a path first passes through it. For builders, which follow a path for nearly
/// every object, in a tree whose names and children stand still in between; Forget after any change.
class ObjectPaths {
public:
    SceneObject* Find(const SceneObject& start, std::string_view path) const;
    void Forget() { mChildrenByName.clear(); }

private:
    /// Fewer children than this are searched one by one.
    static constexpr int IndexedFrom = 16;

    SceneObject* ChildNamed(const SceneObject& parent, std::string_view name) const;

    /// The first child of each name; looked up, never walked.
    mutable std::unordered_map<const SceneObject*, std::unordered_map<std::string, SceneObject*>> mChildrenByName;
};

}  // namespace Engine
