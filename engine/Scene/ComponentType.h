#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/Scene/Fields.h"

namespace Engine {

/// A component class at run time: its name, how to make one, and what it has described.
class ComponentType {
public:
    template <std::derived_from<Component> T>
    static const ComponentType& Of() {
        static const ComponentType type(
            typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            [](Description<Component>& description) { Fields<T>(description).template Inherit<T>(); });
        return type;
    }

    /// The class name without namespaces, as scene files write it.
    const std::string& Name() const { return mName; }
    std::unique_ptr<Component> Create() const { return mCreate(); }

    std::span<const std::unique_ptr<Field>> FieldList() const { return mDescription.FieldList; }
    const Field* FindField(std::string_view name) const { return mDescription.FindField(name); }
    const Operation* FindOperation(std::string_view name) const;

    /// Sets the fields that a map names and leaves the others.
    void Read(Component& component, const DataNode& map, const FieldReader& reader) const;

private:
    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(const std::type_info& type, Factory create, void (*describe)(Description<Component>&));

    std::string mName;
    Factory mCreate;
    Description<Component> mDescription;
};

}  // namespace Engine
