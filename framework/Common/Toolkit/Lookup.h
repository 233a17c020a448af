#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Common/ObjectRef.h"

// Finding objects and components. A null argument gives null, false or nothing. Without `includeInactives` a child
// counts only when its own active flag is set.
namespace Corvand::Common::Toolkit {

namespace Detail {

using Objects = std::vector<Engine::SceneObject*>;

Objects ChildrenAtPath(ObjectRef parent, std::string_view path, bool isPathPrefix);
Objects DirectChildren(ObjectRef parent, bool includeInactives);
Objects FilteredChildren(ObjectRef parent, std::string_view filters, bool includeInactives);
/// Never NaN, so that it can be sorted by.
float DepthOf(ObjectRef object);

template <class T>
std::vector<T*> ComponentsOf(const Objects& objects, std::vector<T*> found = {}) {
    for (const Engine::SceneObject* object : objects) {
        if (T* component = object->GetComponent<T>()) found.push_back(component);
    }
    return found;
}

}  // namespace Detail

// By path and name. Names are compared trimmed. These searches always include inactive objects.

/// Follows names separated by '/'. ".." is the parent; a leading or doubled '/' searches the rest as one name at any
/// depth; a trailing '*' makes that name and all later ones prefixes. An empty path gives `parent` itself.
/// FindChild<Engine::Transform> gives the transform instead.
Engine::SceneObject* FindChild(ObjectRef parent, std::string_view path, bool includeInactives = true,
                               bool isPathPrefix = false);
template <class T>
T* FindChild(ObjectRef parent, std::string_view path, bool includeInactives = true, bool isPathPrefix = false) {
    return ObjectRef(FindChild(parent, path, includeInactives, isPathPrefix)).GetComponent<T>();
}

/// The first descendant of that name, depth first. A trailing '*' makes the name a prefix.
Engine::SceneObject* FindChildInAnyDepth(ObjectRef parent, std::string_view name, bool isPathPrefix = false);
template <class T>
T* FindChildInAnyDepth(ObjectRef parent, std::string_view name, bool isPathPrefix = false) {
    return ObjectRef(FindChildInAnyDepth(parent, name, isPathPrefix)).GetComponent<T>();
}

/// `children` followed by the T of every object that the path reaches. The path has no ".." and no leading '/'.
template <class T>
std::vector<T*> FindChildren(ObjectRef parent, std::string_view path, bool /*includeInactives*/ = true,
                             std::vector<T*> children = {}, bool isPathPrefix = false) {
    return Detail::ComponentsOf(Detail::ChildrenAtPath(parent, path, isPathPrefix), std::move(children));
}

/// The names from just below `parent` down to `child`; none unless the child lies below the parent.
std::optional<std::string> GetPathOfChild(ObjectRef parent, ObjectRef child, std::string_view pathTag = "/");
/// "$ROOT$/Canvas/Menu/Button", or "null".
std::string GetHierarchyPath(ObjectRef target);
inline std::string GetHierarchy(ObjectRef target) {
    return GetHierarchyPath(target);
}

// Children by type.

/// Children are kept in the order of their sibling indices, so `isOrderingBySiblingIndex` always holds.
template <class T>
std::vector<T*> GetDirectChildren(ObjectRef target, bool includeInactives = false,
                                  bool /*isOrderingBySiblingIndex*/ = false) {
    return Detail::ComponentsOf<T>(Detail::DirectChildren(target, includeInactives));
}
template <class T>
std::vector<T*> GetDirectChildrenC(const Engine::Component* target, bool includeInactives = false,
                                   bool isOrderingBySiblingIndex = false) {
    return GetDirectChildren<T>(target, includeInactives, isOrderingBySiblingIndex);
}
template <class T>
std::vector<T*> GetDirectChildrenO(const Engine::SceneObject* target, bool includeInactives = false,
                                   bool isOrderingBySiblingIndex = false) {
    return GetDirectChildren<T>(target, includeInactives, isOrderingBySiblingIndex);
}

/// The T of the only direct child that has one. Two such children are an error.
template <class T>
T* GetDirectChild(ObjectRef target, bool includeInactives = false) {
    const std::vector<T*> found = GetDirectChildren<T>(target, includeInactives);
    if (found.size() > 1) throw Engine::Error("GetChild only works when only one instance in children!");
    return found.empty() ? nullptr : found.front();
}

/// `children` followed by the T of each direct child whose name contains, in any case, one of the filters, which are
/// separated by ',' or ';'.
template <class T>
std::vector<T*> FilterDirectChildren(ObjectRef parent, std::string_view filters, bool includeInactives = false,
                                     std::vector<T*> children = {}) {
    return Detail::ComponentsOf(Detail::FilteredChildren(parent, filters, includeInactives), std::move(children));
}
template <class T>
T* FilterDirectChild(ObjectRef parent, std::string_view filters, bool includeInactives = false) {
    const std::vector<T*> found = FilterDirectChildren<T>(parent, filters, includeInactives);
    return found.empty() ? nullptr : found.front();
}

// Parents and roots.

template <class T>
T* GetDirectParent(ObjectRef target) {
    return target.Parent().GetComponent<T>();
}
template <class T>
T* GetHereOrAnyParent(ObjectRef target) {
    return target ? target->GetComponentUpwards<T>() : nullptr;
}
template <class T>
T* GetAnyParent(ObjectRef target) {
    return GetHereOrAnyParent<T>(target.Parent());
}

/// The topmost ancestor, or the target itself when it has none.
Engine::SceneObject* GetRootParent(ObjectRef target);
template <class T>
T* GetRootParent(ObjectRef target) {
    return ObjectRef(GetRootParent(target)).GetComponent<T>();
}

/// True when `parent` is a strict ancestor of `target`.
bool IsAnyParent(ObjectRef target, ObjectRef parent);

std::string GetActiveSceneName();
std::vector<Engine::SceneObject*> GetRootObjects();
template <class T>
std::vector<T*> GetRootComponents() {
    return Detail::ComponentsOf<T>(GetRootObjects());
}
template <class T>
T* GetRootComponent() {
    const std::vector<T*> found = GetRootComponents<T>();
    return found.empty() ? nullptr : found.front();
}

/// Sorts pointers or handles by world z, which is 0 for a null one. Equal ones keep their order.
template <class Pointer>
void OrderComponentsInZ(std::vector<Pointer>& sources, bool isAscendant) {
    const float sign = isAscendant ? 1 : -1;
    std::ranges::stable_sort(sources, {}, [sign](const Pointer& source) { return sign * Detail::DepthOf(source); });
}

/// The object lies outside the running scene.
bool IsTemplateAsset(ObjectRef target);
/// "folder/name.yaml"; empty for an empty name.
std::string GetTemplateAssetPath(std::string_view folder, std::string_view name);

}  // namespace Corvand::Common::Toolkit
