/*
 * Both lookups end in the application singleton. The counted one goes through the plain one with
 * fallback and warning switched off, so that a miss comes back empty and a second form can be
 * tried before anything is logged.
 */
#include "framework/Common/Toolkit/Language.h"

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "framework/Common/Globals.h"

namespace Corvand::Common::Toolkit {

std::string GetLanguageValue(std::string_view key, bool isKeepOriginalIfNotDefined, bool isWarning) {
    const Globals* globals = Globals::Singleton();
    const std::string text = globals ? globals->GetLanguageValue(key, isWarning) : std::string();
    return text.empty() && isKeepOriginalIfNotDefined ? std::string(key) : text;
}

std::string GetLanguageValue(std::string_view key, float number) {
    if (key.empty()) return {};
    const auto lookUp = [key](const char* suffix) { return GetLanguageValue(std::string(key) + suffix, false, false); };

    const bool isCounted = number > 0;
    std::string text = lookUp(!isCounted ? "" : number == 1 ? ".1" : ".x");
    // A count of 5 tries ".x" and then the bare key; 0 tries the bare key and then ".1".
    if (text.empty()) text = lookUp(isCounted ? "" : ".1");
    if (text.empty()) {
        Engine::Log::Warning(fmt::format("Unknown language key requested:{}, with number:{}", key,
                                         Engine::Device::Current().Culture().Format(number)));
    }
    return text;
}

}  // namespace Corvand::Common::Toolkit
