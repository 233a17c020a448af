/*
 * Turns data nodes into a tree of scene objects in two phases. CreateTemplate or CreateScene makes
 * the objects by recursion through Apply, which takes the template named by `from` first, then the
 * description's own entries, then its overrides, so that the more specific source comes last.
 * Component entries only queue their fields in mPending; Finish reads them in that order once the
 * objects exist, then bakes the root. Finish needs one of the two Create calls before it.
 */
#include "engine/Scene/TreeBuilder.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/Core/ScopedValue.h"

namespace Engine {
namespace {

// Templates inside templates multiply, so small files could otherwise ask for any amount of work.
constexpr int MaxDepth = 128;
constexpr int MaxDescriptions = 100'000;
constexpr std::size_t MaxComponentEntries = 200'000;

// Without a slash, rfind gives npos and adding 1 wraps to 0, so "ui/Button" gives "Button" and
// "Button" stays whole.
std::string LastSegment(const std::string& name) {
    return name.substr(name.rfind('/') + 1);
}

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

// Finish clears mUnfinishedRoot, so this destroys only a tree that was abandoned, for instance
// when a step threw.
TreeBuilder::~TreeBuilder() {
    if (mUnfinishedRoot) mScene.Destroy(*mUnfinishedRoot);
}

SceneObject& TreeBuilder::CreateTemplate(const std::string& name) {
    // Recorded before the source is looked up and applied, so that the destructor finds the root
    // if either throws.
    mUnfinishedRoot = &mScene.CreateObject("");
    mFileName = mScene.Templates().Source(name).FileName();
    ApplyTemplate(*mUnfinishedRoot, name);
    return *mUnfinishedRoot;
}

SceneObject& TreeBuilder::CreateScene(const DataNode& file, const std::string& name) {
    file.AllowOnlyKeys({"name", "layers", "children"});
    mFileName = file.FileName();
    if (const DataNode* layers = file.Find("layers")) {
        for (const DataNode& layer : layers->AsList()) layer.Blame([&] { mScene.Layers().Add(layer.AsText()); });
    }

    const DataNode* ownName = file.Find("name");
    mUnfinishedRoot = &mScene.CreateObject(ownName ? ownName->AsText() : LastSegment(name));
    if (const DataNode* children = file.Find("children")) AddChildren(*mUnfinishedRoot, *children, *mUnfinishedRoot);
    return *mUnfinishedRoot;
}

void TreeBuilder::Finish() {
    // A template's fields were queued before those of the description that uses it, so the user's
    // values are read later, over the template's.
    for (const auto& [target, map, fileRoot] : mPending) {
        target->GetType().Read(*target, *map, {mScene, &target->GetObject(), fileRoot, &mPaths});
    }
    mScene.Bake(*mUnfinishedRoot, mFileName);
    // Cleared last: while reading or baking can still throw, the tree belongs to the destructor.
    mUnfinishedRoot = nullptr;
}

void TreeBuilder::Apply(SceneObject& object, const DataNode& description, SceneObject& fileRoot) {
    const ScopedValue depth(mDepth, mDepth + 1);
    // An override reaches any depth of the tree in one step of this recursion.
    if (mDepth > MaxDepth || DepthOf(object) > MaxDepth) {
        description.Fail(fmt::format("objects and templates nest deeper than {}", MaxDepth));
    }
    // Counts descriptions rather than objects: one object made from a template counts once for
    // itself and once for the template's source, and an override counts again.
    if (++mDescriptionCount > MaxDescriptions) {
        description.Fail(fmt::format("the templates multiply into more than {} objects", MaxDescriptions));
    }

    if (const DataNode* from = description.Find("from")) from->Blame([&] { ApplyTemplate(object, from->AsText()); });
    for (const DataNode& entry : description.AsMap()) entry.Blame([&] { ApplyEntry(object, entry, fileRoot); });
    if (const DataNode* overrides = description.Find("overrides")) ApplyOverrides(object, *overrides, fileRoot);
}

void TreeBuilder::ApplyTemplate(SceneObject& object, const std::string& name) {
    // mOpenTemplates is the chain now being applied, so using a template twice side by side is
    // allowed, but meeting it inside itself would never end. If A uses B and B uses A, the message
    // shows "A > B > A".
    if (std::ranges::find(mOpenTemplates, name) != mOpenTemplates.end()) {
        throw Error(
            fmt::format("the template '{0}' contains itself: {1} > {0}", name, fmt::join(mOpenTemplates, " > ")));
    }
    const DataNode& source = mScene.Templates().Source(name);

    mOpenTemplates.push_back(name);
    // The object is its own file root here, so component fields from the template are read
    // relative to this instance and not to the file that uses it.
    Apply(object, source, object);
    mOpenTemplates.pop_back();
    // A name in the description that uses the template still wins, because Apply handles its
    // entries after `from`.
    if (!source.Find("name")) object.SetName(LastSegment(name));
    mPaths.Forget();
}

void TreeBuilder::ApplyEntry(SceneObject& object, const DataNode& entry, SceneObject& fileRoot) {
    const std::string& key = entry.Key();
    // A capital first letter marks a component. The cast is needed because isupper is undefined
    // for negative char values; an empty key reads as a null character and ends at the unknown key
    // error.
    if (std::isupper(static_cast<unsigned char>(key[0]))) {
        if (mPending.size() == MaxComponentEntries) {
            entry.Fail(fmt::format("the templates multiply into more than {} components", MaxComponentEntries));
        }
        // Keeps the address of the entry, so the data must outlive Finish. The component itself is
        // made now, so that it exists before any field is read.
        mPending.push_back({&ComponentFor(object, entry), &entry, &fileRoot});
    } else if (key == "name") {
        object.SetName(entry.AsText());
        mPaths.Forget();
    } else if (key == "active") {
        object.SetActive(entry.AsBool());
    } else if (key == "tag") {
        object.SetTag(entry.AsText());
    } else if (key == "layer") {
        object.SetLayer(mScene.Layers().Get(entry.AsText()));
    } else if (key == "position" || key == "rotation" || key == "scale") {
        ApplyPose(object.GetTransform(), entry);
    } else if (key == "children") {
        // These two keys are legal but not handled here: Apply treats them before and after its
        // loop over the entries.
        AddChildren(object, entry, fileRoot);
    } else if (key != "from" && key != "overrides") {
        entry.Fail(
            fmt::format("unknown key '{}'; expected a component or one of name, from, active, tag, layer, "
                        "position, rotation, scale, children, overrides",
                        key));
    }
}

void TreeBuilder::ApplyPose(Transform& transform, const DataNode& entry) {
    if (entry.Key() == "rotation") return transform.SetLocalRotation(ReadValue<Quat>(entry, {mScene}));

    const bool isScale = entry.Key() == "scale";
    Vec3 value = isScale ? transform.LocalScale() : transform.LocalPosition();
    ReadPlain(entry, value);
    isScale ? transform.SetLocalScale(value) : transform.SetLocalPosition(value);
}

void TreeBuilder::ApplyOverrides(SceneObject& object, const DataNode& overrides, SceneObject& fileRoot) {
    for (const DataNode& entry : overrides.AsMap()) {
        // A path may find nothing, or an object that is not below this one. Both are refused, so
        // an override stays within its own subtree.
        SceneObject* target = mPaths.Find(object, entry.Key());
        if (!target || !target->GetTransform().IsBelow(object.GetTransform())) {
            entry.Fail(fmt::format("{} has no descendant '{}' to override", object.Name(), entry.Key()));
        }
        Apply(*target, entry, fileRoot);
    }
}

void TreeBuilder::AddChildren(SceneObject& parent, const DataNode& children, SceneObject& fileRoot) {
    for (const DataNode& child : children.AsList()) {
        // Linked to its parent before Apply runs, since the depth check there counts the parents.
        SceneObject& object = mScene.CreateObject("", &parent.GetTransform());
        mPaths.Forget();
        Apply(object, child, fileRoot);
    }
}

Component& TreeBuilder::ComponentFor(SceneObject& object, const DataNode& entry) {
    // "AudioSource#echo" is a second AudioSource; the same key in an override means the same component.
    const std::string& key = entry.Key();
    // A new key inserts a null pointer, which the next line fills through the reference. The
    // instance id keeps equal keys on different objects apart.
    Component*& component = mComponentsByKey[{object.InstanceId(), key}];
    if (!component) component = &object.AddComponent(mScene.Components().Get(key.substr(0, key.find('#'))));
    return *component;
}

}  // namespace Engine
