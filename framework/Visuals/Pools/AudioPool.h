#pragma once

#include <vector>

#include "engine/Audio/AudioSource.h"
#include "framework/Common/LoadableComponent.h"
#include "framework/Visuals/Pools/PoolLists.h"

namespace Corvand::Visuals {

/// A fixed set of sound sources, made at load from templates in the scene, for sounds that overlap themselves.
class AudioPool : public Common::LoadableComponent {
public:
    Engine::Handle<Engine::AudioSource> SourceAx;
    std::vector<Engine::Handle<Engine::AudioSource>> MoreSourceAxs;
    int Number = 0;  ///< Loading raises it to the next multiple of the number of templates above it.

    /// Plays a free source at its present place; it becomes free again when it has finished.
    void PlayAx(Engine::Transform* parentT);
    /// Hands a source back. Throws for one that this pool has not handed out.
    void DeleteAx(Engine::AudioSource* source, bool isStopping, bool isKeepingInParentTillPlaying);
    /// Destroys the copies; the templates stay.
    void DestroyPooling();

    static void Describe(Engine::Fields<AudioPool>& fields);

protected:
    void OnComponentIsLoading() override;
    void OnComponentIsDestroying() override;
    void OnFrame(float) override { UpdatePooling(); }

private:
    Engine::AudioSource* NewAx(Engine::Transform* parentT);
    void LoadPooling();
    void UpdatePooling();
    void PutAway(Engine::AudioSource& source);

    std::vector<Engine::Handle<Engine::AudioSource>> mCopies;
    PoolLists<Engine::AudioSource> mLists{"audio"};
};

}  // namespace Corvand::Visuals
