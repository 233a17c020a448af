#pragma once

#include <cstddef>

#include "engine/Scene/SceneObject.h"

namespace Corvand::Common {

/// A parameter that stands for a scene object or for none. It takes the object or any component on it (its transform
/// too), as a pointer, a reference or a handle, so that one function serves all of these.
class ObjectRef {
public:
    ObjectRef(std::nullptr_t = nullptr) {}
    ObjectRef(const Engine::Component* component) : mObject(component ? &component->GetObject() : nullptr) {}
    ObjectRef(const Engine::Component& component) : ObjectRef(&component) {}
    ObjectRef(const Engine::SceneObject* object) : ObjectRef(object ? &object->GetTransform() : nullptr) {}
    ObjectRef(const Engine::SceneObject& object) : ObjectRef(&object) {}
    template <class T>
    ObjectRef(const Engine::Handle<T>& handle) : ObjectRef(handle.Get()) {}

    explicit operator bool() const { return mObject != nullptr; }
    bool operator==(const ObjectRef&) const = default;
    Engine::SceneObject* operator->() const { return mObject; }

    // These give null or nothing when there is no object.
    Engine::SceneObject* Get() const { return mObject; }
    Engine::Transform* GetTransform() const { return mObject ? &mObject->GetTransform() : nullptr; }
    ObjectRef Parent() const { return mObject ? mObject->Parent() : nullptr; }
    template <class T>
    T* GetComponent() const {
        return mObject ? mObject->GetComponent<T>() : nullptr;
    }

private:
    Engine::SceneObject* mObject = nullptr;
};

}  // namespace Corvand::Common
