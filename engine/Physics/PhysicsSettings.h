#pragma once

#include <vector>

#include "engine/Physics/Simulation.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// Sets the rules of both physics worlds when it starts to run, and puts the defaults back when it stops.
///
///     PhysicsSettings: { Ignore: [{ Layers: Pieces, With: [Pieces, Balls] }] }
class PhysicsSettings : public Component {
public:
    /// Each of Layers passes through each of With.
    struct LayerPairs {
        LayerMask Layers;
        LayerMask With;

        static void Describe(Fields<LayerPairs>& fields);
    };

    Vec3 Gravity = PhysicsRules().Gravity;
    std::vector<LayerPairs> Ignore;

    static void Describe(Fields<PhysicsSettings>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Impose(const PhysicsRules& rules) const;
};

}  // namespace Engine
