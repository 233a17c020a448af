#pragma once

#include <string>

#include "framework/Common/Globals.h"
#include "framework/Components.h"
#include "tests/Support/SceneTest.h"

namespace Testing {

class GlobalsFixture : public SceneTest {
protected:
    /// Adds a singleton that is not loaded yet, with settings for every platform. Both arguments are YAML.
    Corvand::Common::Globals& AddGlobals(const std::string& fields = "{}", const std::string& qualities = "[]") {
        std::string yaml = "children:\n  - name: Globals\n    tag: Globals\n    Globals: " + fields + "\n    children:";
        for (const std::string name : {"Phone", "Tablet", "Desktop", "Browser"}) {
            yaml += "\n      - { name: " + name + ", PlatformGlobals: { Platform: " + name +
                    ", Qualities: " + qualities + " } }";
        }
        Corvand::RegisterComponents(Scene().Components());
        LoadText(yaml);
        return ComponentAt<Corvand::Common::Globals>("Globals");
    }
};

}  // namespace Testing
