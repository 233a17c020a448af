#pragma once

#include <string>

#include "engine/Scene/Fields.h"

namespace Corvand::Visuals {

/// One pose of a TransformMotion.
struct TransformMotionKeyframe {
    Engine::Vec3 Offset{0};
    Engine::Vec3 Rotation{0};  ///< Euler angles in degrees.
    Engine::Vec3 Scale{1};
    float Transparency = 1;

    std::string ToString() const;
    static void Describe(Engine::Fields<TransformMotionKeyframe>& fields);
};

}  // namespace Corvand::Visuals
