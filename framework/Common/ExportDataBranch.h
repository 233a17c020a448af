#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Common/Toolkit/ValueText.h"

namespace Corvand::Common {

/// One "[name=text [child] [child]]" of export data.
struct ExportDataBranch {
    std::string Name;  ///< Trimmed; may be empty.
    std::optional<std::string> Text;
    ExportDataBranch* Parent = nullptr;
    std::vector<std::unique_ptr<ExportDataBranch>> Children;               ///< In text order, named or not.
    std::map<std::string, ExportDataBranch*, std::less<>> ChildrenByName;  ///< The last child of each name.

    const ExportDataBranch* GetChild(std::string_view name) const {
        const auto found = ChildrenByName.find(name);
        return found == ChildrenByName.end() ? nullptr : found->second;
    }

    /// `defaultValue` stands in for a missing child only: one that is there without a text gives an empty one.
    std::string GetText(std::string_view name, std::string_view defaultValue = {}) const {
        const ExportDataBranch* child = GetChild(name);
        return child ? child->Text.value_or("") : std::string(defaultValue);
    }

    /// `defaultValue` when there is no such child or its text does not read.
    template <class T>
    T GetValue(std::string_view name, T defaultValue) const {
        Toolkit::TryParseString(GetText(name), defaultValue);
        return defaultValue;
    }
};

/// Branches by name. Each entry keeps the whole tree alive, so its parents and children stay valid.
using ExportDataIndex = std::map<std::string, std::shared_ptr<const ExportDataBranch>, std::less<>>;

}  // namespace Corvand::Common
