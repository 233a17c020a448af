/*
 * Watches one particle system from frame to frame and, while the flag is set, destroys through the
 * toolkit once that system is no longer alive.
 */
#include "framework/Visuals/Pools/ParticleSystemAutoDestroy.h"

#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Destruction.h"

namespace Corvand::Visuals {

void ParticleSystemAutoDestroy::Describe(Engine::Fields<ParticleSystemAutoDestroy>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("IsAutoDestroying", &ParticleSystemAutoDestroy::IsAutoDestroying);
    fields.Add("Particle", &ParticleSystemAutoDestroy::Particle);
}

void ParticleSystemAutoDestroy::OnComponentIsLoading() {
    LoadableComponent::OnComponentIsLoading();
    // A system set in the scene is kept; the lookup only fills an empty handle.
    if (!Particle) Particle = GetObject().GetComponent<Engine::ParticleSystem>();
}

void ParticleSystemAutoDestroy::OnFrame(float) {
    if (Particle && IsAutoDestroying && !Particle->IsAlive()) Common::Toolkit::Destroy(this);
}

}  // namespace Corvand::Visuals
