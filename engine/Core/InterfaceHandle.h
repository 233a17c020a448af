#pragma once

#include "engine/Core/Handle.h"

namespace Engine {

/// A handle to a component by way of an interface that it implements, such as a listener's. Like any handle it becomes
/// empty when the component is destroyed.
template <class Interface>
class InterfaceHandle {
public:
    InterfaceHandle() = default;
    InterfaceHandle(std::nullptr_t) {}
    template <std::derived_from<Interface> T>
    InterfaceHandle(T* target) : mOwner(target), mInterface(target) {}

    /// Null when the handle is empty.
    Interface* Get() const { return mOwner ? mInterface : nullptr; }
    operator Interface*() const { return Get(); }
    /// Throws when the handle is empty.
    Interface* operator->() const {
        static_cast<void>(*mOwner);
        return mInterface;
    }

private:
    Handle<Entity> mOwner;
    Interface* mInterface = nullptr;
};

}  // namespace Engine
