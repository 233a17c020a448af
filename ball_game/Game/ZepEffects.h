#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Maths.h"
#include "engine/Scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Zep {

class ZepItem;
class ZepPlayer;

/// Shards and sparks, which the rules never depend on. Its object lies below the game's ItemsT, so that lengths are in
/// cells and the particles scroll with the level.
class ZepEffects : public Engine::Component {
public:
    /// Templates, whose AudioSource is played when they have one. The shards' first burst is counted for each cell of
    /// the item.
    Engine::Handle<Engine::ParticleSystem> ShardsSource;
    Engine::Handle<Engine::ParticleSystem> SparksSource;

    static void Describe(Engine::Fields<ZepEffects>& fields);

    /// While the item still has its visual.
    void OnItemBroken(const ZepItem& item);
    void OnPlayerBounced(const ZepPlayer& player);

protected:
    void OnAfterUpdate() override;

private:
    Engine::ParticleSystem& Throw(const Engine::ParticleSystem& source, const Engine::Vec2& position,
                                  const Engine::Color& color);

    double mNextSparksTime = 0;
};

}  // namespace Zep
