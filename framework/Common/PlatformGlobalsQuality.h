#pragma once

#include <array>
#include <string>

#include "engine/Scene/Fields.h"

namespace Corvand::Common {

/// A quality level and the least device that may use it. A negative minimum is no limit.
struct PlatformGlobalsQuality {
    enum class QualityOnTextures { Full, Half, Quarter };
    friend constexpr auto NamesOf(QualityOnTextures) { return std::array{"Full", "Half", "Quarter"}; }

    int Order = 1;            ///< Of the candidates that fit, the last one with the highest order wins.
    std::string QualityName;  ///< One of Engine::QualityLevels, in any case.
    QualityOnTextures QualityOnTexture = QualityOnTextures::Full;
    bool IsLow = false;            ///< A low-end device.
    int SystemMemoryMinimum = -1;  ///< Megabytes.
    int VideoMemoryMinimum = -1;   ///< Megabytes.
    int ScreenWidth = -1;          ///< Pixels.
    int ScreenHeight = -1;

    static void Describe(Engine::Fields<PlatformGlobalsQuality>& fields) {
        fields.Add("Order", &PlatformGlobalsQuality::Order);
        fields.Add("QualityName", &PlatformGlobalsQuality::QualityName);
        fields.Add("QualityOnTexture", &PlatformGlobalsQuality::QualityOnTexture);
        fields.Add("IsLow", &PlatformGlobalsQuality::IsLow);
        fields.Add("SystemMemoryMinimum", &PlatformGlobalsQuality::SystemMemoryMinimum);
        fields.Add("VideoMemoryMinimum", &PlatformGlobalsQuality::VideoMemoryMinimum);
        fields.Add("ScreenWidth", &PlatformGlobalsQuality::ScreenWidth);
        fields.Add("ScreenHeight", &PlatformGlobalsQuality::ScreenHeight);
    }
};

}  // namespace Corvand::Common
