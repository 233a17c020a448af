#pragma once

#include <vector>

#include "engine/Scene/Codec.h"
#include "engine/Scene/Operation.h"

namespace Engine {

/// A field that names described operations to call, such as what a button does. In a file it is one call or a list:
///
///     OnClick: OnMenuClicked     # on the nearest component that has it, looking from this object upwards
///     OnClick: { target: /Menu, call: OnLevelClicked, argument: 3 }
class Binding {
public:
    /// An operation that the component has not described is an Error.
    void Add(Component& target, std::string_view operation, OperationArgument argument = {});
    bool IsEmpty() const { return mCalls.empty(); }

    /// A call without an argument of its own gets `value`, such as a toggle's state. Destroyed targets are skipped,
    /// and an exception is logged with its target's path.
    void Invoke(const OperationArgument& value = {}) const;

    void Read(const DataNode& node, const FieldReader& reader);
    void MapReferences(const ReferenceMapper& mapper);

private:
    struct Call {
        Handle<Component> Target;
        const Operation* Called = nullptr;
        OperationArgument Argument;
    };

    static Call ReadCall(const DataNode& node, const FieldReader& reader);

    std::vector<Call> mCalls;
};

}  // namespace Engine
