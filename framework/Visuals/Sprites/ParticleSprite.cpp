#include "framework/Visuals/Sprites/ParticleSprite.h"

#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Fields.h"

namespace Corvand::Visuals {

Engine::ParticleSystem* ParticleSprite::Particle() {
    if (!mParticle) mParticle = GetObject().GetComponent<Engine::ParticleSystem>();
    return mParticle;
}

void ParticleSprite::LoadParticle() {
    const Engine::ParticleSystem* system = Particle();
    if (!system) return;
    if (system->StartColor.Mode() != Engine::ParticleColor::Modes::OneOf) mStartColor = system->StartColor.First();
    mEmissionRate = system->EmissionRate.Mean();
    mIsParticleLoaded = true;
}

void ParticleSprite::Describe(Engine::Fields<ParticleSprite>& fields) {
    fields.Inherit<AnySprite>();
    fields.Add("TransparencyConnection", &ParticleSprite::TransparencyConnection);
}

void ParticleSprite::OnComponentIsLoading() {
    LoadParticle();
    AnySprite::OnComponentIsLoading();
}

void ParticleSprite::OnAnySpriteIsChangedTransparency() {
    AnySprite::OnAnySpriteIsChangedTransparency();
    if (!mIsParticleLoaded || !mParticle) return;

    using enum TransparencyConnections;
    if (IsConnected(StartColorAndTransparency)) {
        const Engine::Color color =
            IsConnected(StartColor) ? Engine::Lerp(mStartColor, Color(), Transparency()) : mStartColor;
        mParticle->StartColor = color.WithAlpha(mStartColor.A * (IsConnected(StartTransparency) ? Transparency() : 1));
    }
    if (IsConnected(EmissionRate)) mParticle->EmissionRate = mEmissionRate * Transparency();
}

bool ParticleSprite::IsConnected(TransparencyConnections connection) const {
    return (static_cast<int>(TransparencyConnection) & static_cast<int>(connection)) != 0;
}

}  // namespace Corvand::Visuals
