#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Scene/ComponentType.h"

namespace Engine {

/// The component classes that scene files may name. Code can add any component without it.
class ComponentRegistry {
public:
    template <class... T>
    void Add() {
        (Add(ComponentType::Of<T>()), ...);
    }

    /// Two different classes of one name are an Error.
    void Add(const ComponentType& type);

    const ComponentType* Find(std::string_view name) const;
    /// An unknown name is an Error that lists the known ones.
    const ComponentType& Get(std::string_view name) const;
    /// Ordered by name.
    std::vector<const ComponentType*> Types() const;

private:
    std::map<std::string, const ComponentType*, std::less<>> mTypes;
};

}  // namespace Engine
