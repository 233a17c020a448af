#pragma once

#include <vector>

#include "framework/Common/Globals.h"

namespace Corvand::Common {

/// The settings of one platform. The application singleton has one below it for each platform that it can run on.
class PlatformGlobals : public LoadableComponent {
public:
    Globals::Platforms Platform = Globals::Platforms::Desktop;
    std::vector<PlatformGlobalsQuality> Qualities;
    float TouchBorder = 0;

    bool IsCurrent() const { return Globals::PlatformGlobals() == this; }

    static void Describe(Engine::Fields<PlatformGlobals>& fields) {
        fields.Inherit<LoadableComponent>();
        fields.Add("Platform", &PlatformGlobals::Platform);
        fields.Add("Qualities", &PlatformGlobals::Qualities);
        fields.Add("TouchBorder", &PlatformGlobals::TouchBorder);
    }
};

}  // namespace Corvand::Common
