/*
 * Builds, copies and re-parents scene objects. The public copying calls end in
 * Detail::Instantiate, which copies, names, wakes, optionally loads and then logs, in that order.
 * WakeInPlace is tried first by the variants that reuse an object already in place, and its false
 * result sends them on to the copying path. Component copying goes field by field through the
 * type's field list instead.
 */
#include "framework/Common/Toolkit/Creation.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Debugging.h"
#include "framework/Common/Toolkit/ValueText.h"

namespace Corvand::Common::Toolkit {

using Engine::SceneObject;
using Engine::Transform;

namespace {

/// Activates the object for the length of `work`, so that the engine makes its creation calls.
template <class Work>
void WhileActive(SceneObject& object, const Work& work) {
    // The object is switched off again only if it was off before, so an active one keeps whatever
    // state the work leaves it in.
    const bool wasActive = object.IsActiveSelf();
    object.SetActive(true);
    work();
    if (!wasActive) object.SetActive(false);
}

// Types are compared by address, so a component of a derived class does not match. Doomed ones are
// passed over, and a new component is added instead.
Engine::Component& ComponentOfExactType(SceneObject& object, const Engine::ComponentType& type) {
    for (const auto& component : object.Components()) {
        if (&component->GetType() == &type && !component->IsDoomed()) return *component;
    }
    return object.AddComponent(type);
}

}  // namespace

void ResetTransform(ObjectRef target) {
    if (!target) return;
    Transform& transform = target->GetTransform();
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale(Engine::Vec3(1));
}

void SetParent(ObjectRef target, ObjectRef parentT, bool worldPositionStays, bool isResetingTransform) {
    if (!target) return;
    target->GetTransform().SetParent(parentT.GetTransform(), worldPositionStays);
    if (isResetingTransform) ResetTransform(target);
}

void SetParentAndReset(ObjectRef target, ObjectRef parentT) {
    SetParent(target, parentT, false, true);
}

void MoveToChildOf(ObjectRef sourceObject, ObjectRef parentT, bool isKeepingWorldPos) {
    // Refusing a parent that lies below the source keeps the hierarchy free of cycles.
    if (!sourceObject || sourceObject == parentT || IsAnyParent(parentT, sourceObject)) return;
    Transform& transform = sourceObject->GetTransform();
    // Read before the parent changes and written back afterwards, whatever SetParent does to the
    // scale. When keeping the world position, world scale 2 becomes local scale 2 even under a
    // parent scaled by 3.
    const Engine::Vec3 scale = isKeepingWorldPos ? transform.WorldScale() : transform.LocalScale();
    transform.SetParent(parentT.GetTransform(), isKeepingWorldPos);
    transform.SetLocalScale(scale);
}

void MoveChildrenToChildOf(ObjectRef sourceObject, ObjectRef parentT, bool isKeepingWorldPos) {
    if (sourceObject == parentT || IsAnyParent(sourceObject, parentT)) return;
    // If parentT lies below one of these children, MoveToChildOf refuses that child and the others
    // still move.
    for (SceneObject* child : Detail::DirectChildren(sourceObject, true)) {
        MoveToChildOf(child, parentT, isKeepingWorldPos);
    }
}

SceneObject* CreateObject(std::string name, ObjectRef parentT) {
    return &Engine::Scene::Current().CreateObject(std::move(name), parentT.GetTransform());
}

SceneObject* CreateObjectAndReset(ObjectRef lastObject, std::string name, ObjectRef parentT) {
    ResetTransform(lastObject);
    return lastObject ? lastObject.Get() : CreateObject(std::move(name), parentT);
}

std::string GetIndexedName(std::string_view name, std::string_view nameIndexing) {
    if (name.empty()) return {};
    // For "Coin (3)", open is 5 and close is 7, so the one character from position 6 is parsed and
    // 4 comes out. Without a bracket both are npos, the whole name is the base and index stays 0.
    // Text after the closing bracket is dropped.
    const std::size_t open = name.find('(');
    const std::size_t close = name.find(')', open);
    const std::string_view baseName = Trim(name.substr(0, open));
    if (!nameIndexing.empty()) return fmt::format("{} ({})", baseName, nameIndexing);

    int index = 0;
    if (close != name.npos) TryParseString(name.substr(open + 1, close - open - 1), index);
    // Widened before adding, so an index of 2147483647 gives 2147483648 instead of overflowing.
    return fmt::format("{} ({})", baseName, std::int64_t{index} + 1);
}

SceneObject* Instantiate(const SceneObject* source, ObjectRef parentT, bool isKeepingWorldPos, bool isKeepingName,
                         std::string_view nameIndexing) {
    return Detail::Instantiate(source, parentT, isKeepingWorldPos, isKeepingName, nameIndexing, nullptr).Get();
}

namespace Detail {

ObjectRef Instantiate(ObjectRef source, ObjectRef parentT, bool isKeepingWorldPos, bool isKeepingName,
                      std::string_view nameIndexing, Loader load) {
    if (!source) return nullptr;
    // Without a parent the world flag is passed as true, whatever the caller asked for.
    SceneObject& copy = source->GetScene().Copy(*source.Get(), parentT.GetTransform(), isKeepingWorldPos || !parentT);
    if (!isKeepingName) copy.SetName(GetIndexedName(copy.Name(), nameIndexing));
    // Runs even without a loader, since activation alone triggers the creation calls. The name is
    // set earlier, so code run by them sees the final one.
    WhileActive(copy, [&] {
        if (load) load(copy);
    });
    LogCreation(copy, source);
    return copy;
}

bool WakeInPlace(const Engine::Component* component, ObjectRef parentT, LoadableComponent* toLoad) {
    // A null component gives false too; the caller then reaches Instantiate, which returns null
    // for it.
    if (!component || (parentT && !IsAnyParent(component, parentT))) return false;
    SceneObject& object = component->GetObject();
    const bool wasActive = object.IsActiveSelf();
    object.SetActive(true);
    if (toLoad) toLoad->LoadComponent();
    object.SetActive(wasActive);
    return true;
}

Engine::Component* CopyOwnFields(const Engine::Component* source, ObjectRef destObject) {
    if (!source || !destObject) return nullptr;
    Engine::Component& dest = ComponentOfExactType(*destObject.Get(), source->GetType());
    for (const auto& field : source->GetType().FieldList()) {
        // Compares with the source's runtime class, so a field declared by a base class is skipped
        // even when T is that base.
        if (field->DeclaredBy != typeid(*source)) continue;
        try {
            field->Copy(*source, dest, {});
        } catch (const Engine::Error&) {
            // A setter that refuses its value does not keep the other fields from being copied.
        }
    }
    return &dest;
}

}  // namespace Detail

}  // namespace Corvand::Common::Toolkit
