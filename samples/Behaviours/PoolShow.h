/*
 * Runs on a timer that sets itself again after each beat. A beat gives back the oldest sprite once
 * enough are out, takes another for the next stop on the ring, and sets off a burst and a sound
 * there. The queue holds the sprites in the order they were taken.
 */
#pragma once

#include <deque>

#include "engine/Scene/Fields.h"
#include "framework/Visuals/Pools/AudioPool.h"
#include "framework/Visuals/Pools/ParticlePool.h"
#include "framework/Visuals/Pools/SpriteStock.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Samples {

/// Goes round a ring, taking a sprite, a burst and a sound from their pools at each stop and returning the oldest
/// sprite.
class PoolShow : public Engine::Component {
public:
    Engine::Handle<Corvand::Visuals::SpriteStock> Sprites;
    Engine::Handle<Corvand::Visuals::ParticlePool> Bursts;
    Engine::Handle<Corvand::Visuals::AudioPool> Sounds;

    static void Describe(Engine::Fields<PoolShow>& fields) {
        fields.Add("Sprites", &PoolShow::Sprites);
        fields.Add("Bursts", &PoolShow::Bursts);
        fields.Add("Sounds", &PoolShow::Sounds);
    }

protected:
    void OnFirstFrame() override {
        CallAfter(0, [this] { Beat(); });
    }

private:
    static constexpr float BeatSeconds = 0.2f;
    static constexpr float DegreesPerBeat = -36;
    static constexpr std::size_t ShownCount = 7;

    void Beat() {
        // Returning comes before taking, so this component never holds more than seven sprites.
        if (mShown.size() == ShownCount) {
            Sprites->PushStock(mShown.front());
            mShown.pop_front();
        }
        // The angle moves on before it is used, so the first stop is at -36 degrees. Ten beats,
        // about 2 seconds, complete a clockwise round of radius 2, and sprites stand at seven of
        // the ten stops.
        const Engine::Vec3 place = Engine::AngleAxis(mAngle += DegreesPerBeat, {0, 0, 1}) * Engine::Vec3(0, 2, 0);
        mShown.emplace_back(Sprites->PopStock(&GetTransform()))->GetTransform().SetLocalPosition(place);
        Bursts->FlashPx(&GetTransform(), place, 1, {});
        Sounds->PlayAx(&GetTransform());
        CallAfter(BeatSeconds, [this] { Beat(); });
    }

    std::deque<Engine::Handle<Corvand::Visuals::AnySprite>> mShown;
    float mAngle = 0;
};

}  // namespace Samples
