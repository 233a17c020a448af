#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A set of layers. In files: All, None, a name, a list of names, or { except: [names] }.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask None() { return {0}; }
    /// Empty for an index outside 0..31.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }

    constexpr bool Contains(int layer) const { return (Bits & Of(layer).Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// The names of the layers. A scene file adds its own with `layers: [Names]`.
class LayerTable {
public:
    static constexpr int Capacity = 32;
    static constexpr int Default = 0;
    static constexpr int Interface = 1;   ///< "UI".
    static constexpr int Unpickable = 2;  ///< For objects that pointer rays pass through.

    /// The layer of that name, which takes the first free index when it is new. Throws when none is free.
    int Add(std::string_view name);
    std::optional<int> Find(std::string_view name) const;
    /// Throws for an unknown name.
    int Get(std::string_view name) const;

private:
    std::array<std::string, Capacity> mNames{"Default", "UI", "Unpickable"};
    int mCount = 3;
};

}  // namespace Engine
