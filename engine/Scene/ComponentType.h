#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Core/TypeIndex.h"
#include "engine/Scene/Fields.h"

namespace Engine {

/// A component class at run time: its name, how to make one, and what it has described.
class ComponentType {
public:
    /// Which of the calls of every step a class overrides. A walk over the running components passes the others by.
    struct Overrides {
        bool FirstFrame = true;
        bool PhysicsStep = true;
        bool Frame = true;
        bool AfterUpdate = true;
    };

    template <std::derived_from<Component> T>
    static const ComponentType& Of() {
        static const ComponentType type(
            typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            [](Description<Component>& description) { Fields<T>(description).template Inherit<T>(); },
            OverridesOf<T>());
        return type;
    }

    /// The class name without namespaces, as scene files write it.
    const std::string& Name() const { return mName; }
    std::unique_ptr<Component> Create() const { return mCreate(); }
    const Overrides& Overridden() const { return mOverrides; }

    std::span<const std::unique_ptr<Field>> FieldList() const { return mDescription.FieldList; }
    const Field* FindField(std::string_view name) const { return mDescription.FindField(name); }
    const Operation* FindOperation(std::string_view name) const;

    /// Sets the fields that a map names and leaves the others.
    void Read(Component& component, const DataNode& map, const FieldReader& reader) const;

private:
    template <class T>
    friend T* ComponentCast(Component* component);

    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(const std::type_info& type, Factory create, void (*describe)(Description<Component>&),
                  const Overrides& overrides);

    // Only Component lets this class in. So naming a call that T, or a class between, declares again is refused, and
    // a call that is found without such a declaration is Component's own, which does nothing.
    template <class T>
    static constexpr bool InheritsFirstFrame = requires {
        requires std::same_as<decltype(&T::OnFirstFrame), void (Component::*)()>;
    };
    template <class T>
    static constexpr bool InheritsPhysicsStep = requires {
        requires std::same_as<decltype(&T::OnPhysicsStep), void (Component::*)(float)>;
    };
    template <class T>
    static constexpr bool InheritsFrame = requires {
        requires std::same_as<decltype(&T::OnFrame), void (Component::*)(float)>;
    };
    template <class T>
    static constexpr bool InheritsAfterUpdate = requires {
        requires std::same_as<decltype(&T::OnAfterUpdate), void (Component::*)()>;
    };

    template <class T>
    static constexpr Overrides OverridesOf() {
        return {.FirstFrame = !InheritsFirstFrame<T>,
                .PhysicsStep = !InheritsPhysicsStep<T>,
                .Frame = !InheritsFrame<T>,
                .AfterUpdate = !InheritsAfterUpdate<T>};
    }

    std::string mName;
    Factory mCreate;
    Overrides mOverrides;
    Description<Component> mDescription;
    mutable std::vector<std::optional<bool>> mIsKindOf;  ///< By TypeIndex; filled as it is asked.
};

/// A dynamic_cast that remembers each class's answer. Lookups by type mostly miss, and a miss is the slow case.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;

    auto& answers = component->GetType().mIsKindOf;
    const std::size_t index = TypeIndex<T>();
    if (index >= answers.size()) answers.resize(index + 1);
    std::optional<bool>& isKind = answers[index];
    if (!isKind.has_value()) isKind = dynamic_cast<T*>(component) != nullptr;
    if (!*isKind) return nullptr;

    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace Engine
