/*
 * Resolves the calls written in a field to components and operations while reading, and makes them
 * in their order later. ReadCall lets FindTarget choose the component and then keeps the operation
 * found in its type, so Invoke needs no search by name. Targets are held as handles, which Invoke
 * checks one by one, because a target may be gone by then, even through an earlier call of the
 * same binding.
 */
#include "engine/Scene/Binding.h"

#include <fmt/format.h>

#include "engine/Scene/Scene.h"

namespace Engine {
namespace {

Component* FindComponentWith(const SceneObject& object, std::string_view operation) {
    for (const auto& component : object.Components()) {
        if (component->GetType().FindOperation(operation)) return component.get();
    }
    return nullptr;
}

Component& FindTarget(const DataNode& operation, const DataNode* target, const FieldReader& reader) {
    const std::string& name = operation.AsText();
    if (target) {
        const SceneObject& object = reader.FindObject(*target);
        if (Component* component = FindComponentWith(object, name)) return *component;
        operation.Fail(fmt::format("no component of {} has the operation '{}'", object.Path(), name));
    }
    // The search begins with the owner itself, so a nearer component hides one further up. Without
    // an owner the loop is skipped and the name fails.
    for (const SceneObject* object = reader.Owner; object; object = object->Parent()) {
        if (Component* component = FindComponentWith(*object, name)) return *component;
    }
    operation.Fail(fmt::format("no component here or above has the operation '{}'", name));
}

}  // namespace

void Binding::Add(Component& target, std::string_view operation, OperationArgument argument) {
    const Operation* called = target.GetType().FindOperation(operation);
    if (!called) throw Error(fmt::format("{} has no operation '{}'", target.GetType().Name(), operation));
    mCalls.push_back({&target, called, std::move(argument)});
}

void Binding::Invoke(const OperationArgument& value) const {
    // A copy, since an operation may change this binding.
    std::optional<Scene::CallScope> calls;
    for (const Call& call : std::vector(mCalls)) {
        Component* target = call.Target;
        // The monostate marks a call without its own argument. A null handle given as argument
        // still counts as its own, so `value` does not replace it.
        const bool hasOwnArgument = !std::holds_alternative<std::monostate>(call.Argument);
        if (!target) continue;
        // Opened at the first living target, which supplies the scene, and kept until the last
        // call is done.
        if (!calls) calls.emplace(target->GetScene());
        target->Guard([&] { call.Called->Invoke(*target, hasOwnArgument ? call.Argument : value); });
    }
}

void Binding::Read(const DataNode& node, const FieldReader& reader) {
    // What is read replaces the earlier calls, including those made by Add.
    mCalls.clear();
    // A single call is viewed as a list of one, so both notations share the loop.
    const bool isOneCall = node.IsScalar() || node.IsMap();
    for (const DataNode& call : isOneCall ? std::span(&node, 1) : node.AsList())
        mCalls.push_back(ReadCall(call, reader));
}

void Binding::MapReferences(const ReferenceMapper& mapper) {
    for (Call& call : mCalls) {
        MapValueReferences(call.Target, mapper);
        if (auto* reference = std::get_if<Handle<Entity>>(&call.Argument)) MapValueReferences(*reference, mapper);
    }
}

Binding::Call Binding::ReadCall(const DataNode& node, const FieldReader& reader) {
    if (node.IsMap()) node.AllowOnlyKeys({"target", "call", "argument"});
    const DataNode& name = node.IsMap() ? node.Get("call") : node;
    Component& target = FindTarget(name, node.IsMap() ? node.Find("target") : nullptr, reader);

    // The operation cannot be null here, since FindTarget accepts a component for having it.
    Call call{&target, target.GetType().FindOperation(name.AsText())};
    if (const DataNode* argument = node.IsMap() ? node.Find("argument") : nullptr) {
        if (!call.Called->ReadArgument) argument->Fail(fmt::format("{} takes no argument", name.AsText()));
        call.Argument = call.Called->ReadArgument(*argument, reader);
    }
    return call;
}

}  // namespace Engine
