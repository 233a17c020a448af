#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

// An enumeration that scene files or logs name has a function NamesOf beside it (a friend, when it is nested):
//
//     enum class Platforms { Phone, Tablet };
//     friend constexpr auto NamesOf(Platforms) { return std::array{"Phone", "Tablet"}; }
//
// When its values do not count up from 0, the array holds EnumEntry{"Name", Value} instead.
namespace Engine {

template <class E>
struct EnumEntry {
    std::string_view Name;
    E Value;
};

template <class E>
EnumEntry(const char*, E) -> EnumEntry<E>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    NamesOf(value);
};

/// Every name with its value, in declared order.
template <NamedEnum E>
constexpr auto EnumEntries() {
    constexpr auto names = NamesOf(E{});
    if constexpr (std::is_same_v<typename decltype(names)::value_type, EnumEntry<E>>) {
        return names;
    } else {
        std::array<EnumEntry<E>, names.size()> entries{};
        for (std::size_t i = 0; i < names.size(); ++i) entries[i] = {names[i], static_cast<E>(i)};
        return entries;
    }
}

/// Empty for a value without a name.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.Value == value) return entry.Name;
    }
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.Name == name) return entry.Value;
    }
    return std::nullopt;
}

}  // namespace Engine
