#pragma once

#include "framework/Common/LoadableComponent.h"

namespace Engine {
class ParticleSystem;
}

namespace Corvand::Visuals {

/// Destroys its object once a particle system has finished.
class ParticleSystemAutoDestroy : public Common::LoadableComponent {
public:
    bool IsAutoDestroying = false;
    Engine::Handle<Engine::ParticleSystem> Particle;  ///< The object's own when empty.

    static void Describe(Engine::Fields<ParticleSystemAutoDestroy>& fields);

protected:
    void OnComponentIsLoading() override;
    void OnFrame(float seconds) override;
};

}  // namespace Corvand::Visuals
