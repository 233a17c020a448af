#pragma once

#include <vector>

#include "engine/Particles/ParticleSystem.h"
#include "framework/Common/LoadableComponent.h"
#include "framework/Visuals/Pools/PoolLists.h"

namespace Corvand::Visuals {

/// A fixed set of particle systems, made at load from a template in the scene. Without the template it stays empty.
class ParticlePool : public Common::LoadableComponent {
public:
    /// Where idle systems wait, out of every view.
    static constexpr Engine::Vec3 notUsedPosition{-1000, -1000, 1000};

    Engine::Handle<Engine::ParticleSystem> SourcePx;
    int Number = 0;
    Engine::Vec3 Offset;  ///< Added to every placement.

    /// A free system with a local pose under `parentT`, or under the pool when that is null. Null when none is free.
    Engine::ParticleSystem* NewPx(Engine::Transform* parentT, const Engine::Vec3& offset, float zoom,
                                  const Engine::Quat& rotation);
    /// The same with a world pose. A scale of zero means one.
    Engine::ParticleSystem* NewPx(const Engine::Vec3& position, const Engine::Vec3& scale,
                                  const Engine::Quat& rotation);

    /// NewPx, played and handed back at once; it becomes free when its last particle has died.
    void FlashPx(Engine::Transform* parentT, const Engine::Vec3& offset, float zoom, const Engine::Quat& rotation);
    void FlashPx(const Engine::Vec3& position, const Engine::Vec3& scale, const Engine::Quat& rotation);

    /// Hands a system back. Throws for one that this pool has not handed out.
    void DeletePx(Engine::ParticleSystem* system, bool isStopping, bool isKeepingInParentTillActive);
    /// Destroys the copies; the template stays.
    void DestroyPooling();

    static void Describe(Engine::Fields<ParticlePool>& fields);

protected:
    void OnComponentIsLoading() override;
    void OnComponentIsDestroying() override;
    void OnFrame(float) override { UpdatePooling(); }

private:
    Engine::ParticleSystem* NewPxInner();
    void Flash(Engine::ParticleSystem* system);
    void LoadPooling();
    void UpdatePooling();
    void PutAway(Engine::ParticleSystem& system);

    std::vector<Engine::Handle<Engine::ParticleSystem>> mAllPxs;  ///< The template first.
    PoolLists<Engine::ParticleSystem> mLists{"particle"};
};

}  // namespace Corvand::Visuals
