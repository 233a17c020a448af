#pragma once

#include "engine/Core/Roster.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/SceneSystem.h"

namespace Engine {

/// Steps the running particle systems once everything that can move them has had its turn.
class ParticleSimulation : public SceneSystem {
public:
    Roster<ParticleSystem> Systems;

    void OnBeforeDraw(float seconds) override {
        Systems.ForEach([seconds](ParticleSystem& system) { system.Step(seconds); });
    }
};

}  // namespace Engine
