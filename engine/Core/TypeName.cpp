/*
 * Demangles a type's name and turns its scopes into dots; the short form is cut from the full one.
 */
#include "engine/Core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.erase(at, 1)[at] = '.';
    return name;
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search runs backwards from the first '<', so "Engine.Handle<Engine.Entity>" gives
    // "Handle<Engine.Entity>". Without a dot, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace Engine
