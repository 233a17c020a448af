#pragma once

#include "crushing_game/Game/TavTargetItem.h"
#include "engine/Particles/ParticleSystem.h"

namespace Tav {

/// Shows the state of the target on this object in its face, and celebrates when it is collected.
class TargetFace : public Engine::Component {
public:
    Engine::Handle<Engine::ParticleSystem> CollectedEffect;

    static void Describe(Engine::Fields<TargetFace>& fields);

protected:
    void OnFirstFrame() override;
    void OnAfterUpdate() override;

private:
    /// The values of the face shader's "_Mood".
    enum class Moods { Calm, Alarmed, Happy, Sad };

    Moods CurrentMood() const;

    Engine::Handle<TavTargetItem> mTarget;
    Moods mMood = Moods::Calm;
};

}  // namespace Tav
