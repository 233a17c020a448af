#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Core/TypeName.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Field.h"
#include "engine/Scene/Operation.h"

namespace Engine {

/// Everything that one class has described, its bases' entries first.
template <class Owner>
struct Description {
    std::vector<std::unique_ptr<FieldOf<Owner>>> FieldList;
    std::vector<Operation> Operations;

    const FieldOf<Owner>* FindField(std::string_view name) const {
        for (const auto& field : FieldList) {
            if (field->Name == name) return field.get();
        }
        return nullptr;
    }

    /// Sets the fields that a map names and leaves the others.
    void Read(Owner& owner, const DataNode& map, const FieldReader& reader) const {
        for (const DataNode& value : map.AsMap()) {
            const FieldOf<Owner>* field = FindField(value.Key());
            if (!field) FailUnknownField(value, typeid(owner));
            value.Blame([&] { field->Read(owner, value, reader); });
        }
    }

private:
    [[noreturn]] void FailUnknownField(const DataNode& value, const std::type_info& type) const {
        std::string names;
        for (const auto& field : FieldList) names.append(names.empty() ? "" : ", ").append(field->Name);
        value.Fail(TypeName(type) + " has no field '" + value.Key() + "'; it has " + names);
    }
};

/// What a component or a plain record describes its scene settings to. That one description serves scene files,
/// copying, animation, bindings and reference searches.
///
///     void Door::Describe(Fields<Door>& fields) {
///         fields.Inherit<Furniture>();
///         fields.Add("Key", &Door::Key);
///         fields.Add("Angle", &Door::Angle, &Door::SetAngle);
///         fields.AddOperation("OnKnobClicked", &Door::OnKnobClicked);
///     }
///
/// A class that adds nothing needs no Describe of its own. Codec.h lists the types that a field can have. Fields are
/// set before OnCreate, also on templates and while the objects around are still being filled in, so a setter only
/// stores and marks. Names are string literals.
template <class T>
class Fields {
public:
    using Owner = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;

    explicit Fields(Description<Owner>& description) : mDescription(description) {}

    /// Takes over what a base component has described.
    template <std::derived_from<Component> Base>
    void Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        Collect(&Base::Describe);
    }

    template <class Class, class Value>
    void Add(std::string_view name, Value Class::*member) {
        Add(name, member, MemberSetter<Class, Value>{member});
    }

    /// The two are member functions, or callables that take the T first.
    template <class Getter, class Setter>
    void Add(std::string_view name, Getter getter, Setter setter) {
        mDescription.FieldList.push_back(
            std::make_unique<AccessedField<Owner, T, Getter, Setter>>(name, getter, setter));
    }

    template <class Class, class Result>
    void AddOperation(std::string_view name, Result (Class::*function)()) {
        const auto invoke = [function](Component& owner, const OperationArgument&) {
            (static_cast<T&>(owner).*function)();
        };
        mDescription.Operations.push_back({name, invoke});
    }

    /// The parameter is a bool, an int, a float, a text, or a pointer to an object or a component.
    template <class Class, class Result, class Parameter>
    void AddOperation(std::string_view name, Result (Class::*function)(Parameter)) {
        using Value = StoredType<Parameter>;
        using Held = std::conditional_t<std::is_convertible_v<Value, Handle<Entity>>, Handle<Entity>, Value>;

        const auto invoke = [name, function](Component& owner, const OperationArgument& argument) {
            const Held* held = std::get_if<Held>(&argument);
            if (!held) throw Error(std::string(name) + " was called without an argument of its type");
            if constexpr (std::is_same_v<Held, Handle<Entity>>) {
                (static_cast<T&>(owner).*function)(dynamic_cast<decltype(Value().Get())>(held->Get()));
            } else {
                (static_cast<T&>(owner).*function)(*held);
            }
        };
        const auto read = [](const DataNode& node, const FieldReader& reader) {
            return OperationArgument(std::in_place_type<Held>, ReadValue<Value>(node, reader));
        };
        mDescription.Operations.push_back({name, invoke, read});
    }

private:
    template <class Describer>
    void Collect(void (*describe)(Fields<Describer>&)) {
        Fields<Describer> fields(mDescription);
        describe(fields);
    }

    Description<Owner>& mDescription;
};

/// A plain, copyable class with `static void Describe(Fields<T>&)`. In a file it is a map of its fields.
template <class T>
concept Record = !std::is_base_of_v<Component, T> && !SelfReading<T> && requires {
    &T::Describe;
};

template <Record T>
struct Codec<T> {
    static void Read(const DataNode& node, T& value, const FieldReader& reader) {
        Described().Read(value, node, reader);
    }
    static void MapReferences(T& value, const ReferenceMapper& mapper) {
        for (const auto& field : Described().FieldList) field->Copy(value, value, mapper);
    }

private:
    static const Description<T>& Described() {
        static const Description<T> description = [] {
            Description<T> collected;
            Fields<T> fields(collected);
            T::Describe(fields);
            return collected;
        }();
        return description;
    }
};

}  // namespace Engine
