/*
 * Gathers the component's fields into one PhysicsRules and writes it to both physics worlds, which
 * discard their simulation at the next step if the rules differ.
 */
#include "engine/Physics/PhysicsSettings.h"

#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Physics3D.h"
#include "engine/Scene/Scene.h"

namespace Engine {

void PhysicsSettings::LayerPairs::Describe(Fields<LayerPairs>& fields) {
    fields.Add("Layers", &LayerPairs::Layers);
    fields.Add("With", &LayerPairs::With);
}

void PhysicsSettings::Describe(Fields<PhysicsSettings>& fields) {
    fields.Add("Gravity", &PhysicsSettings::Gravity);
    fields.Add("Ignore", &PhysicsSettings::Ignore);
}

void PhysicsSettings::OnEnable() {
    PhysicsRules rules;
    // Gravity that is NaN or reaches WorldLimit on some axis is passed over, leaving the default
    // of -9.81 on y.
    if (IsWithinWorld(Gravity)) rules.Gravity = Gravity;
    for (const LayerPairs& pairs : Ignore) rules.Ignore(pairs.Layers, pairs.With);
    Impose(rules);
}

void PhysicsSettings::OnDisable() {
    Impose({});
}

void PhysicsSettings::Impose(const PhysicsRules& rules) const {
    GetScene().System<Physics2D>().Rules = rules;
    GetScene().System<Physics3D>().Rules = rules;
}

}  // namespace Engine
