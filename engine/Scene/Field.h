#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>

#include "engine/Scene/Codec.h"

namespace Engine {

class Component;

/// How a value appears to animation: as up to four numbers. Count is 0 for types that cannot be animated.
template <class Value>
struct AsNumbers {
    static constexpr int Count = 0;
    static Vec4 From(const Value&) { return {}; }
    static Value To(const Vec4&) { return {}; }
};

template <class Number>
requires std::is_arithmetic_v<Number>
struct AsNumbers<Number> {
    static constexpr int Count = 1;
    static Vec4 From(Number value) { return {static_cast<float>(value), 0, 0, 0}; }
    static Number To(const Vec4& numbers) {
        if constexpr (std::is_same_v<Number, bool>) return numbers.x >= 0.5f;
        if constexpr (std::is_integral_v<Number>) return static_cast<Number>(RoundToInt(numbers.x));
        return static_cast<Number>(numbers.x);
    }
};

template <glm::length_t N>
struct AsNumbers<glm::vec<N, float>> {
    static constexpr int Count = N;
    static Vec4 From(const glm::vec<N, float>& value) {
        Vec4 numbers;
        for (int axis = 0; axis < N; ++axis) numbers[axis] = value[axis];
        return numbers;
    }
    static glm::vec<N, float> To(const Vec4& numbers) { return glm::vec<N, float>(numbers); }
};

template <>
struct AsNumbers<Color> {
    static constexpr int Count = 4;
    static Vec4 From(const Color& value) { return value.ToVec4(); }
    static Color To(const Vec4& numbers) { return Color::FromVec4(numbers); }
};

/// One described setting of an Owner, which is Component or a record type.
template <class Owner>
class FieldOf {
public:
    FieldOf(std::string_view name, const std::type_info& declaredBy, int numberCount)
        : Name(name), DeclaredBy(declaredBy), NumberCount(numberCount) {}
    virtual ~FieldOf() = default;

    const std::string_view Name;
    const std::type_info& DeclaredBy;  ///< The class whose Describe lists it.
    const int NumberCount;             ///< 1 to 4 for flags, numbers, vectors and colours, else 0.

    virtual void Read(Owner& owner, const DataNode& node, const FieldReader& reader) const = 0;
    /// Without a mapper, references stay as they are.
    virtual void Copy(const Owner& from, Owner& to, const ReferenceMapper& mapper) const = 0;
    /// Shows `visitor` every reference in the value, those in its lists and records too; its answers are dropped.
    virtual void VisitReferences(const Owner& owner, const ReferenceMapper& visitor) const = 0;

    /// For animation; they mean something only when NumberCount is above 0.
    virtual Vec4 Numbers(const Owner& owner) const = 0;
    virtual void SetNumbers(Owner& owner, const Vec4& numbers) const = 0;
};

using Field = FieldOf<Component>;

/// The type in which a value that a function passes as a view or a pointer is kept.
template <class Passed>
struct Stored {
    using Type = Passed;
};
template <>
struct Stored<std::string_view> {
    using Type = std::string;
};
template <class T>
struct Stored<T*> {
    using Type = Handle<std::remove_const_t<T>>;
};
template <class Passed>
using StoredType = typename Stored<std::remove_cvref_t<Passed>>::Type;

/// A field of the class T that is reached through a getter and a setter.
template <class Owner, class T, class Getter, class Setter>
class AccessedField final : public FieldOf<Owner> {
public:
    using Value = StoredType<std::invoke_result_t<Getter, const T&>>;

    AccessedField(std::string_view name, Getter getter, Setter setter)
        : FieldOf<Owner>(name, typeid(T), AsNumbers<Value>::Count), mGetter(getter), mSetter(setter) {}

    void Read(Owner& owner, const DataNode& node, const FieldReader& reader) const override {
        Value value = Get(owner);
        ReadValue(node, value, reader);
        Set(owner, std::move(value));
    }

    void Copy(const Owner& from, Owner& to, const ReferenceMapper& mapper) const override {
        Value value = Get(from);
        if (mapper) MapValueReferences(value, mapper);
        Set(to, std::move(value));
    }

    void VisitReferences(const Owner& owner, const ReferenceMapper& visitor) const override {
        Value value = Get(owner);
        MapValueReferences(value, visitor);
    }

    Vec4 Numbers(const Owner& owner) const override { return AsNumbers<Value>::From(Get(owner)); }

    void SetNumbers(Owner& owner, const Vec4& numbers) const override {
        if constexpr (AsNumbers<Value>::Count > 0) Set(owner, AsNumbers<Value>::To(numbers));
    }

private:
    Value Get(const Owner& owner) const { return Value(std::invoke(mGetter, static_cast<const T&>(owner))); }
    void Set(Owner& owner, Value value) const { std::invoke(mSetter, static_cast<T&>(owner), std::move(value)); }

    Getter mGetter;
    Setter mSetter;
};

/// The setter of a plain data member.
template <class Class, class Value>
struct MemberSetter {
    Value Class::*Member;

    void operator()(Class& owner, Value value) const { owner.*Member = std::move(value); }
};

}  // namespace Engine
