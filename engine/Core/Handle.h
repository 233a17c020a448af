#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Anything that a Handle can refer to: scene objects and components. Main thread only.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Counts up in the order of creation within one scene.
    std::int64_t InstanceId() const { return mInstanceId; }

protected:
    Entity();

private:
    template <class>
    friend class Handle;
    friend class Scene;

    struct Key {
        std::uint32_t Index = 0;
        std::uint32_t Generation = 0;  ///< 0 in no live entity.
    };

    struct Slot {
        Entity* Occupant = nullptr;
        std::uint32_t Generation = 1;
        std::uint32_t NextFree = 0;
    };

    static Entity* Find(Key key) {
        return key.Generation != 0 && Slots[key.Index].Generation == key.Generation ? Slots[key.Index].Occupant
                                                                                    : nullptr;
    }
    [[noreturn]] static void ThrowEmptyHandle(const std::type_info& type);

    static constinit std::vector<Slot> Slots;
    static constinit std::uint32_t FirstFreeSlot;

    Key mKey;
    std::int64_t mInstanceId = 0;
};

/// A reference that becomes empty when its target is destroyed. Entities are freed only at the end of a frame, so
/// functions pass plain pointers and references; whatever is kept longer is kept in a handle.
///
/// It converts to and from T*, which gives it tests and comparisons. T may be incomplete where a handle is declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) mKey = static_cast<const Entity*>(target)->mKey;
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : mKey(other.mKey) {}

    /// Null when the handle is empty.
    T* Get() const { return static_cast<T*>(Entity::Find(mKey)); }
    operator T*() const { return Get(); }

    /// These two throw when the handle is empty.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) Entity::ThrowEmptyHandle(typeid(T));
        return *target;
    }

private:
    template <class>
    friend class Handle;

    Entity::Key mKey;
};

}  // namespace Engine
