/*
 * Copies an object tree in two passes. The first makes the objects and components, skips doomed
 * ones, and records which copy stands for which source; the second copies the field values. Values
 * wait because a field may refer to an object later in the tree.
 */
#include "engine/Scene/Copier.h"

namespace Engine {

SceneObject& Scene::Copier::Copy(const SceneObject& source) {
    SceneObject& copy = CopyStructure(source, nullptr);

    const ReferenceMapper intoCopy = [this](Entity* target) {
        // A reference into the tree leads to its copy. A target outside it, or one skipped as
        // doomed, is not in the map and stays as it is.
        const auto found = mCopies.find(target);
        return found == mCopies.end() ? target : found->second;
    };
    for (const auto& [from, to] : mComponents) {
        for (const auto& field : from->GetType().FieldList()) field->Copy(*from, *to, intoCopy);
    }
    return copy;
}

SceneObject& Scene::Copier::CopyStructure(const SceneObject& source, Transform* parent) {
    SceneObject& copy = mScene.Allocate(source.Name(), parent, true);
    copy.SetTag(source.Tag());
    copy.SetLayer(source.Layer());
    copy.SetActive(source.IsActiveSelf());
    mCopies[&source] = &copy;

    // Not through the transform's fields: a rotation would not survive the trip through Euler angles exactly.
    const Transform& pose = source.GetTransform();
    copy.GetTransform().SetLocalPosition(pose.LocalPosition());
    copy.GetTransform().SetLocalRotation(pose.LocalRotation());
    copy.GetTransform().SetLocalScale(pose.LocalScale());
    mCopies[&pose] = &copy.GetTransform();

    // The transform, copied above, is taken to be first, so the list must hold at least one
    // component.
    for (const auto& component : source.Components().subspan(1)) {
        if (component->IsDoomed()) continue;
        Component& added = copy.AddComponent(component->GetType());
        mComponents.emplace_back(component.get(), &added);
        mCopies[component.get()] = &added;
    }
    for (const Transform& child : pose.Children()) {
        if (!child.GetObject().IsDoomed()) CopyStructure(child.GetObject(), &copy.GetTransform());
    }
    return copy;
}

}  // namespace Engine
