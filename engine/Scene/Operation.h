#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Core/Handle.h"

namespace Engine {

class Component;
class DataNode;
struct FieldReader;

using OperationArgument = std::variant<std::monostate, bool, int, float, std::string, Handle<Entity>>;

/// A described member function with at most one parameter, which scene files can bind to a widget.
struct Operation {
    std::string_view Name;
    /// An operation without a parameter ignores the argument; for the others one of another type is an Error.
    std::function<void(Component&, const OperationArgument&)> Invoke;
    /// Null for an operation without a parameter.
    OperationArgument (*ReadArgument)(const DataNode&, const FieldReader&) = nullptr;
};

}  // namespace Engine
