#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Geometry.h"
#include "engine/Core/Handle.h"
#include "engine/Scene/AssetStore.h"
#include "engine/Scene/Layers.h"

namespace Engine {

/// Answers what a reference should refer to from now on. It is never given null.
using ReferenceMapper = std::function<Entity*(Entity*)>;

/// How values of one type serve as fields. A specialisation has
///
///     static void Read(const DataNode& node, T& value, const FieldReader& reader);
///
/// and, when the value holds references to objects or components,
///
///     static void MapReferences(T& value, const ReferenceMapper& mapper);
///
/// A class of our own can instead have these two as members, without `value`; or be a record with `Describe`.
template <class T>
struct Codec;

template <class T>
void ReadValue(const DataNode& node, T& value, const FieldReader& reader) {
    Codec<T>::Read(node, value, reader);
}

template <class T>
T ReadValue(const DataNode& node, const FieldReader& reader) {
    T value{};
    Codec<T>::Read(node, value, reader);
    return value;
}

template <class T>
void MapValueReferences(T& value, const ReferenceMapper& mapper) {
    if constexpr (requires { Codec<T>::MapReferences(value, mapper); }) Codec<T>::MapReferences(value, mapper);
}

void ReadPlain(const DataNode& node, bool& value);
void ReadPlain(const DataNode& node, int& value);
void ReadPlain(const DataNode& node, std::uint8_t& value);
void ReadPlain(const DataNode& node, float& value);
void ReadPlain(const DataNode& node, double& value);
void ReadPlain(const DataNode& node, std::string& value);
/// A list of numbers, or one number for every axis. A Vec3 given two numbers keeps its z.
void ReadPlain(const DataNode& node, Vec2& value);
void ReadPlain(const DataNode& node, Vec2i& value);
void ReadPlain(const DataNode& node, Vec3& value);
void ReadPlain(const DataNode& node, Vec4& value);
/// Three Euler angles.
void ReadPlain(const DataNode& node, Quat& value);
/// [x, y, width, height]
void ReadPlain(const DataNode& node, Rect& value);
/// "#RRGGBB", "#RRGGBBAA", or three or four numbers from 0 to 1.
void ReadPlain(const DataNode& node, Color& value);
void ReadPlain(const DataNode& node, Color32& value);

template <class T>
concept PlainValue = requires(const DataNode& node, T& value) {
    ReadPlain(node, value);
};

template <PlainValue T>
struct Codec<T> {
    static void Read(const DataNode& node, T& value, const FieldReader&) { ReadPlain(node, value); }
};

template <class T>
concept SelfReading = requires(const DataNode& node, T& value, const FieldReader& reader) {
    value.Read(node, reader);
};

template <SelfReading T>
struct Codec<T> {
    static void Read(const DataNode& node, T& value, const FieldReader& reader) { value.Read(node, reader); }
    static void MapReferences(T& value, const ReferenceMapper& mapper) {
        if constexpr (requires { value.MapReferences(mapper); }) value.MapReferences(mapper);
    }
};

template <>
struct Codec<LayerMask> {
    static void Read(const DataNode& node, LayerMask& value, const FieldReader& reader);
};

template <NamedEnum E>
struct Codec<E> {
    static void Read(const DataNode& node, E& value, const FieldReader&) {
        const std::optional<E> parsed = node.IsScalar() ? ParseEnum<E>(node.AsText()) : std::nullopt;
        if (!parsed) {
            std::string names;
            for (const auto& entry : EnumEntries<E>())
                names.append(names.empty() ? "one of " : ", ").append(entry.Name);
            node.FailExpecting(names);
        }
        value = *parsed;
    }
};

template <class T>
struct Codec<Handle<T>> {
    static void Read(const DataNode& node, Handle<T>& value, const FieldReader& reader) {
        const auto accepts = [](const Entity& entity) {
            if constexpr (std::is_same_v<T, Entity>) {
                return true;
            } else {
                return dynamic_cast<const T*>(&entity) != nullptr;
            }
        };
        value = node.IsNull() ? nullptr : static_cast<T*>(&reader.FindEntity(node, accepts, typeid(T)));
    }
    static void MapReferences(Handle<T>& value, const ReferenceMapper& mapper) {
        if (T* target = value.Get()) value = static_cast<T*>(mapper(target));
    }
};

template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const DataNode& node, std::shared_ptr<T>& value, const FieldReader& reader) {
        value = node.IsNull() ? nullptr : node.Blame([&] { return Make(node, reader); });
    }

private:
    static std::shared_ptr<T> Make(const DataNode& node, const FieldReader& reader) {
        if constexpr (requires { T::FromData(node, reader); }) {
            if (node.IsMap()) return T::FromData(node, reader);
        }
        return reader.Assets().template Get<T>(node.AsText());
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const DataNode& node, std::optional<T>& value, const FieldReader& reader) {
        if (node.IsNull()) return value.reset();
        ReadValue(node, value ? *value : value.emplace(), reader);
    }
    static void MapReferences(std::optional<T>& value, const ReferenceMapper& mapper) {
        if (value) MapValueReferences(*value, mapper);
    }
};

/// A list in a file replaces the whole list that was there.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(const DataNode& node, std::vector<T>& value, const FieldReader& reader) {
        value.clear();
        for (const DataNode& item : node.AsList()) value.push_back(ReadValue<T>(item, reader));
    }
    static void MapReferences(std::vector<T>& value, const ReferenceMapper& mapper) {
        if constexpr (!PlainValue<T>) {
            for (T& item : value) MapValueReferences(item, mapper);
        }
    }
};

}  // namespace Engine
