#pragma once

#include <memory>

#include "engine/Rendering/Lighting.h"
#include "engine/Scene/Component.h"

namespace Engine {

class Material;

/// The sky, the sun and the fog. Of those that are running, the one enabled last is in force; without any, the light
/// has its defaults and there is no sky.
class Environment : public Component, public Lighting {
public:
    /// Its shader includes Include/Sky.glsl, which reads "_Rotation".
    std::shared_ptr<Material> Skybox;

    /// The one in force, or null.
    static Environment* Current();

    static void Describe(Fields<Environment>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
