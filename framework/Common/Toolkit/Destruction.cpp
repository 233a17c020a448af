/*
 * Takes objects and components out of the scene, giving loadable components their DestroyComponent
 * call before the engine destroys them. The DestroyObject overloads are the lower step: they log
 * and pass the target on without that call. Each function returns null, so a caller can destroy
 * and clear a pointer in one assignment.
 */
#include "framework/Common/Toolkit/Destruction.h"

#include "engine/Scene/Scene.h"
#include "framework/Common/LoadableComponent.h"
#include "framework/Common/Toolkit/Debugging.h"

namespace Corvand::Common::Toolkit {

using Engine::Search;

std::nullptr_t Destroy(ObjectRef target, bool) {
    if (!target) return nullptr;
    Detail::LogDestruction(target);
    // The destroying hooks may ask for a scene change, which must wait until the whole tree is through them.
    const Engine::Scene::CallScope calls(target->GetScene());
    // Runs while the tree is still attached and its active state untouched, so the hooks see their
    // surroundings as they were.
    for (LoadableComponent* loadable : target->GetComponentsInTree<LoadableComponent>(Search::IncludeInactive)) {
        loadable->DestroyComponent();
    }
    target->SetActive(false);
    // Detached first, so the former parent no longer has it among its children.
    target->GetTransform().SetParent(nullptr, true);
    target->GetScene().Destroy(*target.Get());
    return nullptr;
}

std::nullptr_t DestroyChildren(ObjectRef target, bool) {
    if (!target) return nullptr;
    const Engine::Scene::CallScope calls(target->GetScene());
    // The list holds transforms of every depth and the target's own, which is skipped; deeper
    // descendants get their own Destroy call.
    for (Engine::Transform* transform : target->GetComponentsInTree<Engine::Transform>(Search::IncludeInactive)) {
        if (target != transform) Destroy(transform);
    }
    return nullptr;
}

std::nullptr_t DestroyComponent(Engine::Component* component, bool) {
    // A transform stands for its whole object, so this test comes first. Null fails both casts and
    // ends in DestroyObject, which ignores it.
    if (dynamic_cast<Engine::Transform*>(component)) return Destroy(component);
    if (auto* loadable = dynamic_cast<LoadableComponent*>(component)) return DestroyLoadableComponent(loadable);
    return DestroyObject(component);
}

std::nullptr_t DestroyLoadableComponent(LoadableComponent* component, bool) {
    if (component) component->DestroyComponent();
    return DestroyObject(component);
}

std::nullptr_t DestroyObject(Engine::SceneObject* object, bool) {
    if (!object) return nullptr;
    Detail::LogDestruction(object);
    object->GetScene().Destroy(*object);
    return nullptr;
}

std::nullptr_t DestroyObject(Engine::Component* component, bool) {
    if (!component) return nullptr;
    Detail::LogDestruction(component->GetObject().Name(), component->InstanceId());
    component->GetScene().Destroy(*component);
    return nullptr;
}

std::nullptr_t DestroyObject(const std::shared_ptr<const Engine::Asset>& asset, bool) {
    // An asset has no instance id; its address tells it from others of its name.
    if (asset) Detail::LogDestruction(asset->Name(), reinterpret_cast<std::intptr_t>(asset.get()));
    // Nothing is freed here: the asset lives until its last shared pointer goes.
    return nullptr;
}

}  // namespace Corvand::Common::Toolkit
