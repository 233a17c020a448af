#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvand::Visuals {

/// One command out of a layer's name.
struct ImportedCommand {
    std::string Type;
    std::optional<std::string> Data;

    // Both give 0 when there is no data or it is no such number.
    float FloatData() const;
    int IntData() const;

    bool operator==(const ImportedCommand&) const = default;
};

/// A layer's name taken apart: "Bush-xtint-red-z2" is "Bush" with the commands tint = "red" and z = "2".
struct NameCommands {
    static constexpr char Sign = '-';
    static constexpr char TypeSign_Z = 'z';
    static constexpr char TypeSign_Custom = 'x';

    std::string SimpleName;
    std::vector<ImportedCommand> Commands;  ///< One of each type, in the order of their first mention.

    /// Null when there is none of that type.
    const ImportedCommand* Find(std::string_view type) const;
    /// Replaces the data of an earlier command of that type.
    void Set(std::string_view type, std::optional<std::string_view> data);
};

/// Whether the name contains "-z" or "-x".
bool HasCommandMarker(std::string_view name);
/// Accepts any bytes. docs/meshes.md describes the format.
NameCommands ParseNameCommands(std::string_view name);

}  // namespace Corvand::Visuals
