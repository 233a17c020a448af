/*
 * Maps names to component types that live elsewhere; it keeps their addresses, so they must
 * outlive it.
 */
#include "engine/Scene/ComponentRegistry.h"

#include <fmt/format.h>

namespace Engine {

void ComponentRegistry::Add(const ComponentType& type) {
    // emplace leaves an existing entry alone and returns it, so adding the same type twice is
    // harmless, while a second type of that name throws and the first stays.
    if (mTypes.emplace(type.Name(), &type).first->second != &type) {
        throw Error(fmt::format("two component classes are named {}", type.Name()));
    }
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = mTypes.find(name);
    return found == mTypes.end() ? nullptr : found->second;
}

const ComponentType& ComponentRegistry::Get(std::string_view name) const {
    if (const ComponentType* type = Find(name)) return *type;

    // The error lists the known names, so that a misspelling is easy to spot.
    std::vector<std::string_view> names;
    for (const auto& entry : mTypes) names.push_back(entry.first);
    throw Error(fmt::format("there is no component '{}'; there are {}", name, fmt::join(names, ", ")));
}

std::vector<const ComponentType*> ComponentRegistry::Types() const {
    std::vector<const ComponentType*> types;
    for (const auto& entry : mTypes) types.push_back(entry.second);
    return types;
}

}  // namespace Engine
