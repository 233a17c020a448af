#pragma once

#include "framework/Visuals/Sprites/AnySprite.h"

namespace Engine {
class ParticleSystem;
}

namespace Corvand::Visuals {

/// Carries the sprite's transparency and colour into the particles yet to be born on its object. Those in the air are
/// painted like any renderer.
class ParticleSprite : public AnySprite {
public:
    /// Flags.
    enum class TransparencyConnections {
        Nothing = 0,
        StartColor = 1,  ///< The start colour turns into the sprite's as the sprite fades in.
        StartTransparency = 2,
        StartColorAndTransparency = 3,
        EmissionRate = 4,
        All = 7,
    };
    friend constexpr auto NamesOf(TransparencyConnections) {
        return std::array{"Nothing",
                          "StartColor",
                          "StartTransparency",
                          "StartColorAndTransparency",
                          "EmissionRate",
                          "StartColorAndEmissionRate",
                          "StartTransparencyAndEmissionRate",
                          "All"};
    }

    TransparencyConnections TransparencyConnection = TransparencyConnections::Nothing;

    /// Null when the object has none.
    Engine::ParticleSystem* Particle();
    /// Takes the system's start colour and emission rate as those of a fully shown sprite.
    void LoadParticle();

    static void Describe(Engine::Fields<ParticleSprite>& fields);

protected:
    void OnComponentIsLoading() override;
    void OnAnySpriteIsChangedTransparency() override;

private:
    bool IsConnected(TransparencyConnections connection) const;

    Engine::Handle<Engine::ParticleSystem> mParticle;
    bool mIsParticleLoaded = false;  ///< Until then, painting would lose the system's own values.
    Engine::Color mStartColor = Engine::Color::White();
    float mEmissionRate = 0;
};

}  // namespace Corvand::Visuals
