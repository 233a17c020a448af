/*
 * Ties components to their object, finds objects by path or name, and spreads activity down the
 * tree. An object is active when its own switch and all those above it are on, and it is no
 * template or part of one. A change first settles the flags of the whole subtree and gathers the
 * components concerned, and only then lets them catch up, so that their calls see a consistent
 * tree.
 */
#include "engine/Scene/SceneObject.h"

#include <fmt/format.h>

#include "engine/Scene/PathSteps.h"
#include "engine/Scene/Scene.h"

namespace Engine {
namespace {

SceneObject* FindChildNamed(const SceneObject& parent, std::string_view name) {
    for (const Transform& child : parent.GetTransform().Children()) {
        if (child.GetObject().Name() == name) return &child.GetObject();
    }
    return nullptr;
}

}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name, bool isTemplate)
    : mScene(scene), mName(std::move(name)), mIsTemplate(isTemplate) {
    auto transform = std::make_unique<Transform>();
    // Must be set before Attach, which hands it to each component, this one included. The
    // transform thereby takes index 0, which loops over the other components skip.
    mTransform = transform.get();
    mComponents.reserve(4);
    Attach(std::move(transform), ComponentType::Of<Transform>());
}

SceneObject::~SceneObject() {
    // Last first, so that every destructor still finds the transform.
    while (!mComponents.empty()) mComponents.pop_back();
}

SceneObject* SceneObject::Parent() const {
    return mTransform->Parent() ? &mTransform->Parent()->GetObject() : nullptr;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + mName : mName;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerTable::Capacity) throw Error(fmt::format("{}: there is no layer {}", Path(), layer));
    mLayer = layer;
}

void SceneObject::SetActive(bool isActive) {
    if (isActive == mIsActiveSelf) return;
    mIsActiveSelf = isActive;
    RefreshActivity();
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    // An object has exactly one transform, so asking for another gives the existing one.
    if (&type == &mTransform->GetType()) return *mTransform;

    Component& component = Attach(type.Create(), type);
    component.CatchUp();
    return component;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    return FollowPath(&mTransform->GetObject(), path, FindChildNamed);
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const Transform& child : mTransform->Children()) {
        // A child comes before its own subtree, and that subtree before the next child. Inactive
        // objects count too.
        if (child.GetObject().Name() == name) return &child.GetObject();
        if (SceneObject* below = child.GetObject().FindDescendant(name)) return below;
    }
    return nullptr;
}

template <class Contact>
void SceneObject::Broadcast(void (Component::*hook)(const Contact&), const Contact& contact) {
    // Components that a hook adds miss this contact. The index stays valid when the list grows,
    // and IsRunning is asked anew because an earlier hook may have stopped a later component.
    for (std::size_t i = 0, count = mComponents.size(); i < count; ++i) {
        Component& component = *mComponents[i];
        if (component.IsRunning()) component.Guard([&] { (component.*hook)(contact); });
    }
}

void SceneObject::SendContact(const Contact2D& contact) {
    Broadcast(&Component::OnContact2D, contact);
}

void SceneObject::SendContact(const Contact3D& contact) {
    Broadcast(&Component::OnContact3D, contact);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    component->mObject = this;
    component->mTransform = mTransform;
    component->mType = &type;
    mScene.Number(*component);
    return *mComponents.emplace_back(std::move(component));
}

void SceneObject::RefreshActivity() {
    // All flags settle before the first call, since a call may change the hierarchy. Nested refreshes stack their
    // components on the same list.
    const Scene::CallScope calls(mScene);
    std::vector<Component*>& affected = mScene.mActivationStack;
    // With 3 entries from an outer refresh, this one works from index 3 on and cuts the list back
    // to 3. Access goes by index, as a nested refresh may move the storage.
    const std::size_t first = affected.size();
    SpreadActivity(Parent() ? Parent()->mIsActive : !mIsTemplate, affected);

    for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->CatchUp();
    affected.resize(first);
}

void SceneObject::SpreadActivity(bool isParentActive, std::vector<Component*>& affected) {
    const bool isActive = isParentActive && mIsActiveSelf;
    // Nothing below can differ either, so the walk ends here: a child switched off itself stays
    // inactive when its parent wakes, and so does its subtree.
    if (isActive == mIsActive) return;

    mIsActive = isActive;
    for (const auto& component : Components().subspan(1)) affected.push_back(component.get());
    for (const Transform& child : mTransform->Children()) child.GetObject().SpreadActivity(isActive, affected);
}

std::string ToString(const SceneObject* object) {
    return object ? object->Name() + " (" + FullTypeName(typeid(*object)) + ")" : "";
}

std::string ToString(const Component* component) {
    return component ? component->GetObject().Name() + " (" + FullTypeName(typeid(*component)) + ")" : "";
}

}  // namespace Engine
