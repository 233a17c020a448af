/*
 * Ends objects and components in two passes. Sweep marks and notifies what the requests reach,
 * round after round until a round finds nothing new, and collects what has to go. Free then
 * releases the collected components and objects, so it relies on a finished Sweep of the same
 * Reaper.
 */
#include "engine/Scene/Reaper.h"

#include <algorithm>

namespace Engine {

void Scene::Reaper::Sweep(std::vector<Handle<Entity>>& requests) {
    for (bool isBusy = true; isBusy;) {
        // The list is emptied before the calls, so that a request made by OnDestroy lands in a
        // fresh one and is seen below.
        for (const Handle<Entity>& request : std::exchange(requests, {})) {
            if (auto* object = dynamic_cast<SceneObject*>(request.Get())) {
                Condemn(*object);
            } else if (auto* component = static_cast<Component*>(request.Get()); component && Condemn(*component)) {
                mSingleComponents.push_back(component);
            }
        }

        isBusy = false;
        // Condemning again finds components and children added since. The index survives the
        // growth of mObjects that this causes.
        for (std::size_t i = 0; i < mObjects.size(); ++i) isBusy |= Condemn(*mObjects[i]);
        isBusy |= !requests.empty();
    }
}

bool Scene::Reaper::Condemn(SceneObject& object) {
    bool isNew = !std::exchange(object.mIsDestroyed, true);
    if (isNew) mObjects.push_back(&object);
    object.mIsDoomed = true;

    for (std::size_t i = 1; i < object.mComponents.size(); ++i) isNew |= Condemn(*object.mComponents[i]);

    const TransformList& children = object.GetTransform().Children();
    const auto isSpared = [](const Transform& child) { return !child.GetObject().mIsDestroyed; };
    if (std::none_of(children.begin(), children.end(), isSpared)) return isNew;
    // OnDestroy can move children about, hence the snapshot and the fresh look at each parent.
    for (Transform* child : children.Snapshot()) {
        if (child->Parent() == &object.GetTransform() && isSpared(*child)) Condemn(child->GetObject());
    }
    return true;
}

bool Scene::Reaper::Condemn(Component& component) {
    if (std::exchange(component.mIsDestroyed, true)) return false;

    component.CatchUp();
    if (!component.GetObject().IsTemplate()) component.Guard([&] { component.OnDestroy(); });
    component.mIsDoomed = true;
    return true;
}

void Scene::Reaper::Free() {
    // Single components go before the objects, since an owner may itself be in mObjects and would
    // take them along.
    for (Component* component : mSingleComponents) {
        auto& siblings = component->GetObject().mComponents;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        const std::unique_ptr<Component> freed = std::move(*place);
        siblings.erase(place);
    }

    for (SceneObject* object : mObjects) object->GetTransform().Unlink();
    auto& storage = mScene.mObjects;
    for (SceneObject* object : mObjects) {
        // The last object takes over the freed slot: with five stored and slot 1 freed, the one in
        // slot 4 moves to 1.
        storage.back()->mStorageIndex = object->mStorageIndex;
        std::swap(storage[object->mStorageIndex], storage.back());
        storage.pop_back();
    }
}

}  // namespace Engine
