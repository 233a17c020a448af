#pragma once

#include <vector>

#include "crushing_game/Game/TavDefinition.h"
#include "engine/Scene/TemplateReference.h"

namespace Tav {

/// One level: its rules, what it is made of, and how the camera looks at it. Its name is its object's.
class TavLevel : public Corvand::Common::LoadableComponent {
public:
    Engine::Handle<TavDefinition> Definition;
    std::vector<Engine::TemplateReference> Sources;
    Engine::Vec3 CameraPos{0, 0.75f, -10};  ///< Its y counts from the highest target.

    bool CameraBeginIsSet = false;  ///< The camera flies in from the pose below.
    Engine::Vec3 CameraBeginPos;
    Engine::Vec3 CameraBeginRotation;  ///< Degrees.
    float CameraBeginPlayTime = 1;     ///< Seconds.

    static void Describe(Engine::Fields<TavLevel>& fields);
};

}  // namespace Tav
