#pragma once

#include <memory>
#include <string_view>

#include "engine/Scene/Asset.h"

namespace Engine {

class DataNode;
struct FieldReader;

/// How a surface grips and bounces, in 2D and 3D alike. In files it is an entry of PhysicsMaterials.yaml, or is
/// written in place: { Friction: 0.05, Bounciness: 0.6 }.
class PhysicsMaterial : public Asset {
public:
    static constexpr std::string_view AssetFolder = "PhysicsMaterials";
    static constexpr float DefaultFriction = 0.5f;

    float Friction = DefaultFriction;  ///< 0 is ice. Two surfaces grip with the geometric mean of theirs.
    float Bounciness = 0;              ///< From 0 to 1. Two surfaces bounce with the greater of theirs.

    static std::shared_ptr<PhysicsMaterial> FromData(const DataNode& data, const FieldReader& reader);
};

}  // namespace Engine
