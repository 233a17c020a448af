#pragma once

#include <string>
#include <string_view>

// Language texts come from the application singleton. An empty result means that there is no such text.
namespace Corvand::Common::Toolkit {

std::string GetLanguageValue(std::string_view key, bool isKeepOriginalIfNotDefined, bool isWarning);

/// The singular (key + ".1") or plural (key + ".x") for a positive number, else the text of the key itself. Either
/// falls back on the other; without both there is a warning.
std::string GetLanguageValue(std::string_view key, float number);

}  // namespace Corvand::Common::Toolkit
