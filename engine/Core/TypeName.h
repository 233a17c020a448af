#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// With its namespaces, joined by dots: "Engine.Camera".
std::string FullTypeName(const std::type_info& type);
/// Without namespaces: "Camera".
std::string TypeName(const std::type_info& type);

}  // namespace Engine
