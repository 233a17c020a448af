#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "framework/Common/LoadableComponent.h"

// Creating, copying and re-parenting objects. A null `parentT` is the scene's root; any other null argument gives null
// or does nothing.
namespace Corvand::Common::Toolkit {

/// Local position zero, no rotation, scale one.
void ResetTransform(ObjectRef target);
void SetParent(ObjectRef target, ObjectRef parentT, bool worldPositionStays = false, bool isResetingTransform = false);
void SetParentAndReset(ObjectRef target, ObjectRef parentT);
/// Does nothing when `parentT` is the source or lies below it. With `isKeepingWorldPos` the world scale becomes the
/// local one.
void MoveToChildOf(ObjectRef sourceObject, ObjectRef parentT, bool isKeepingWorldPos);
/// Moves each direct child that can be moved and is not below `parentT` already.
void MoveChildrenToChildOf(ObjectRef sourceObject, ObjectRef parentT, bool isKeepingWorldPos);

/// The object's T, which is added when it is missing.
template <class T>
T* AddOneComponent(ObjectRef target, bool isRecursiveOnChildren = false) {
    if (!target) return nullptr;
    T* component = target.GetComponent<T>();
    if (!component) component = &target->AddComponent<T>();
    if (isRecursiveOnChildren) {
        for (Engine::Transform* child : target->GetTransform().Children().Snapshot()) AddOneComponent<T>(child, true);
    }
    return component;
}

/// A new object with a clean local pose.
Engine::SceneObject* CreateObject(std::string name, ObjectRef parentT = nullptr);
template <class T>
T* CreateObject(std::string name, ObjectRef parentT = nullptr) {
    return AddOneComponent<T>(CreateObject(std::move(name), parentT));
}

/// For code that rebuilds: resets the pose of what it made last time, or creates it when that is gone.
Engine::SceneObject* CreateObjectAndReset(ObjectRef lastObject, std::string name, ObjectRef parentT);
template <class T>
T* CreateObjectAndReset(ObjectRef lastC, std::string name, ObjectRef parentT) {
    return AddOneComponent<T>(CreateObjectAndReset(lastC, std::move(name), parentT));
}

/// "Coin" gives "Coin (1)" and "Coin (3)" gives "Coin (4)"; `nameIndexing` takes the number's place.
std::string GetIndexedName(std::string_view name, std::string_view nameIndexing = {});

namespace Detail {

/// Loads the object's T.
using Loader = LoadableComponent* (*)(ObjectRef);
template <class T>
LoadableComponent* LoadOne(ObjectRef object) {
    return LoadableComponent::LoadComponent<T>(object);
}

/// `load` may be null.
ObjectRef Instantiate(ObjectRef source, ObjectRef parentT, bool isKeepingWorldPos, bool isKeepingName,
                      std::string_view nameIndexing, Loader load);
/// When the component lies below `parentT` already, wakes it there, loads `toLoad` if given, and returns true.
bool WakeInPlace(const Engine::Component* component, ObjectRef parentT, LoadableComponent* toLoad);
Engine::Component* CopyOwnFields(const Engine::Component* source, ObjectRef destObject);

}  // namespace Detail

/// Copies a template or a scene object and names the copy by GetIndexedName. Under an active parent the copy's
/// components are awake even when the copy is inactive.
Engine::SceneObject* Instantiate(const Engine::SceneObject* source, ObjectRef parentT = nullptr,
                                 bool isKeepingWorldPos = false, bool isKeepingName = false,
                                 std::string_view nameIndexing = {});

/// Copies the component's whole object and returns the copy's T.
template <std::derived_from<Engine::Component> T>
T* Instantiate(const T* comp, ObjectRef parentT = nullptr, bool isKeepingWorldPos = false, bool isKeepingName = false,
               std::string_view nameIndexing = {}) {
    const ObjectRef copy = Detail::Instantiate(comp, parentT, isKeepingWorldPos, isKeepingName, nameIndexing, nullptr);
    return copy.GetComponent<T>();
}

/// The copy's T is loaded too. An inactive source gives an inactive, loaded copy.
template <std::derived_from<LoadableComponent> T>
T* InstantiateAndLoad(const T* comp, ObjectRef parentT = nullptr, bool isKeepingWorldPos = false,
                      bool isKeepingName = false, std::string_view nameIndexing = {}) {
    const ObjectRef copy =
        Detail::Instantiate(comp, parentT, isKeepingWorldPos, isKeepingName, nameIndexing, &Detail::LoadOne<T>);
    return copy.GetComponent<T>();
}

/// `comp` itself when it lies below `parentT` (anything does below null), else a copy.
template <std::derived_from<Engine::Component> T>
T* InstantiateIfNotInHiearachy(T* comp, ObjectRef parentT, bool isKeepingWorldPos = false, bool isKeepingName = false,
                               std::string_view nameIndexing = {}) {
    if (Detail::WakeInPlace(comp, parentT, nullptr)) return comp;
    return Instantiate<T>(comp, parentT, isKeepingWorldPos, isKeepingName, nameIndexing);
}

template <std::derived_from<LoadableComponent> T>
T* InstantiateIfNotInHiearachyAndLoad(T* comp, ObjectRef parentT, bool isKeepingWorldPos = false,
                                      bool isKeepingName = false, std::string_view nameIndexing = {}) {
    if (Detail::WakeInPlace(comp, parentT, comp)) return comp;
    return InstantiateAndLoad<T>(comp, parentT, isKeepingWorldPos, isKeepingName, nameIndexing);
}

/// Gives `destObject` a component of the source's exact class, unless it has one, and sets in it the fields that this
/// class itself describes; inherited ones stay.
template <std::derived_from<Engine::Component> T>
T* GetCopyOf(const T* source, ObjectRef destObject) {
    return static_cast<T*>(Detail::CopyOwnFields(source, destObject));
}

}  // namespace Corvand::Common::Toolkit
