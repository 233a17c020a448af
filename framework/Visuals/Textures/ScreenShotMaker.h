/*
 * Keeps a name, a suffix and an index as plain data and lists them to the engine.
 */
#pragma once

#include <string>

#include "engine/Scene/Fields.h"

namespace Corvand::Visuals {

/// Holds the naming of screenshots. It takes none itself.
class ScreenShotMaker : public Engine::Component {
public:
    std::string ScreenShotName = "Shot-";
    std::string ScreenShotSuffix = ".png";
    int ScreenShotIndex = 1;

    // A field left out here stays unknown to `fields`, so a new one needs its own line.
    static void Describe(Engine::Fields<ScreenShotMaker>& fields) {
        fields.Add("ScreenShotName", &ScreenShotMaker::ScreenShotName);
        fields.Add("ScreenShotSuffix", &ScreenShotMaker::ScreenShotSuffix);
        fields.Add("ScreenShotIndex", &ScreenShotMaker::ScreenShotIndex);
    }
};

}  // namespace Corvand::Visuals
