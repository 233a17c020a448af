/*
 * Searches walk the child lists of transforms and compare names through one pattern type, while
 * paths are cut segment by segment from the front. FindChild follows a single match per level,
 * whereas ChildrenAtPath branches into each match and collects what it reaches. The functions in
 * Detail do the untyped part of the work for the header's templates, which then pick the
 * components.
 */
#include "framework/Common/Toolkit/Lookup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/ValueText.h"

namespace Corvand::Common::Toolkit {

using Engine::SceneObject;
using Engine::Transform;

namespace {

// Text is a view into the caller's path, so a pattern must not outlive that string. A lone "*"
// leaves an empty prefix, which matches each name.
struct NamePattern {
    NamePattern(std::string_view text, bool isPrefix) : Text(text), IsPrefix(isPrefix || text.ends_with('*')) {
        if (Text.ends_with('*')) Text.remove_suffix(1);
    }

    bool Matches(const Transform& transform) const {
        const std::string_view name = Trim(transform.GetObject().Name());
        return IsPrefix ? name.starts_with(Text) : name == Text;
    }

    std::string_view Text;
    bool IsPrefix;
};

/// Cuts the first segment off the path.
std::string_view TakeSegment(std::string_view& path) {
    // "A/B" yields "A" and leaves "B". Without a slash the whole path is taken and nothing is
    // left, and "A/" ends the same way, so one trailing slash makes no difference.
    const std::size_t slash = path.find('/');
    const std::string_view segment = Trim(path.substr(0, slash));
    path.remove_prefix(slash == path.npos ? path.size() : slash + 1);
    return segment;
}

// A child is tested before its own descendants, and its whole subtree before the next sibling. A
// deep match under the first child therefore wins over a shallow one under the second.
SceneObject* FindMatch(const Transform& parent, const NamePattern& pattern, bool isInAnyDepth) {
    for (const Transform& child : parent.Children()) {
        if (pattern.Matches(child)) return &child.GetObject();
        if (SceneObject* below = isInAnyDepth ? FindMatch(child, pattern, true) : nullptr) return below;
    }
    return nullptr;
}

// The path is a copy of the view, so each recursive call cuts its own and the siblings after it
// still see the same rest.
void CollectAtPath(const Transform& parent, std::string_view path, bool isPathPrefix, Detail::Objects& found) {
    const std::string_view segment = TakeSegment(path);
    if (segment.empty()) return;
    const NamePattern pattern(segment, isPathPrefix);
    for (const Transform& child : parent.Children()) {
        if (!pattern.Matches(child)) continue;
        if (path.empty()) {
            found.push_back(&child.GetObject());
        } else {
            CollectAtPath(child, path, pattern.IsPrefix, found);
        }
    }
}

}  // namespace

namespace Detail {

Objects ChildrenAtPath(ObjectRef parent, std::string_view path, bool isPathPrefix) {
    Objects found;
    if (parent) CollectAtPath(parent->GetTransform(), path, isPathPrefix, found);
    return found;
}

Objects DirectChildren(ObjectRef parent, bool includeInactives) {
    Objects children;
    if (!parent) return children;
    for (const Transform& child : parent->GetTransform().Children()) {
        if (includeInactives || child.GetObject().IsActiveSelf()) children.push_back(&child.GetObject());
    }
    return children;
}

Objects FilteredChildren(ObjectRef parent, std::string_view filters, bool includeInactives) {
    const std::vector<std::string> pieces = SplitBySeperator(filters, CommaSplitChars, true, true);
    Objects children = DirectChildren(parent, includeInactives);
    // With no pieces at all, none_of holds for each child and the result is empty, not unfiltered.
    std::erase_if(children, [&pieces](const SceneObject* child) {
        const std::string name = ToLower(child->Name());
        return std::ranges::none_of(pieces,
                                    [&name](const std::string& piece) { return name.find(piece) != name.npos; });
    });
    return children;
}

float DepthOf(ObjectRef object) {
    const float z = object ? object->GetTransform().Position().z : 0;
    return std::isnan(z) ? 0 : z;
}

}  // namespace Detail

// The first match on each level is final. If two children are called "A" and only the second has a
// "B", "A/B" gives null.
SceneObject* FindChild(ObjectRef parent, std::string_view path, bool, bool isPathPrefix) {
    ObjectRef current = parent;
    while (current && !path.empty()) {
        // After "A" is cut from "A//B" the rest is "/B", so this test catches doubled slashes as
        // well as a leading one.
        if (const std::string_view trimmed = Trim(path); trimmed.starts_with('/')) {
            return FindChildInAnyDepth(current, trimmed.substr(1), isPathPrefix);
        }
        const std::string_view segment = TakeSegment(path);
        if (segment.empty()) return nullptr;
        const NamePattern pattern(segment, isPathPrefix);
        isPathPrefix = pattern.IsPrefix;
        // Going up from a root makes `current` null, which ends the loop and gives null.
        current = segment == ".." ? current->Parent() : FindMatch(current->GetTransform(), pattern, false);
    }
    return current.Get();
}

SceneObject* FindChildInAnyDepth(ObjectRef parent, std::string_view name, bool isPathPrefix) {
    if (!parent || name.empty()) return nullptr;
    NamePattern pattern(name, isPathPrefix);
    // This name has not passed through TakeSegment, and Matches trims only the object's side, so
    // blanks left around the text would prevent a match.
    pattern.Text = Trim(pattern.Text);
    return FindMatch(parent->GetTransform(), pattern, true);
}

std::optional<std::string> GetPathOfChild(ObjectRef parent, ObjectRef child, std::string_view pathTag) {
    // The check also guarantees that the climb below meets `parent` before it runs out of
    // ancestors.
    if (!IsAnyParent(child, parent)) return std::nullopt;
    std::string path = child->Name();
    // The path grows from the back: for Canvas/Menu/Button seen from Canvas, "Button" becomes
    // "Menu/Button" and the loop stops at Canvas.
    for (ObjectRef level = child.Parent(); level != parent; level = level.Parent()) {
        path = fmt::format("{}{}{}", level->Name(), pathTag, path);
    }
    return path;
}

std::string GetHierarchyPath(ObjectRef target) {
    return target ? "$ROOT$/" + target->Path() : "null";
}

SceneObject* GetRootParent(ObjectRef target) {
    while (target.Parent()) target = target.Parent();
    return target.Get();
}

bool IsAnyParent(ObjectRef target, ObjectRef parent) {
    return target && parent && target->GetTransform().IsBelow(parent->GetTransform());
}

std::string GetActiveSceneName() {
    return Engine::Scene::Current().Name();
}

std::vector<SceneObject*> GetRootObjects() {
    std::vector<SceneObject*> roots;
    for (const Transform& root : Engine::Scene::Current().Roots()) roots.push_back(&root.GetObject());
    return roots;
}

bool IsTemplateAsset(ObjectRef target) {
    return target && target->IsTemplate();
}

std::string GetTemplateAssetPath(std::string_view folder, std::string_view name) {
    return name.empty() ? std::string() : fmt::format("{}{}{}.yaml", folder, folder.empty() ? "" : "/", name);
}

}  // namespace Corvand::Common::Toolkit
