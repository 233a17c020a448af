#pragma once

#include <vector>

#include "crushing_game/Game/TavGame.h"
#include "crushing_game/Game/TavTargetItem.h"
#include "engine/Particles/ParticleSystem.h"

namespace Tav {

/// Plays an effect where a danger item has removed a target. It watches from outside, since whatever a target carries
/// goes with it.
class TargetBurst : public Engine::Component {
public:
    Engine::Handle<TavGame> Game;
    Engine::Handle<Engine::ParticleSystem> Effect;

    static void Describe(Engine::Fields<TargetBurst>& fields);

protected:
    void OnAfterUpdate() override;

private:
    Engine::Handle<TavItem> mLevelWitness;  ///< An item that goes only with its whole level.
    std::vector<Engine::Handle<TavTargetItem>> mTargets;
};

}  // namespace Tav
