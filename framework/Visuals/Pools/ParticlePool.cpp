/*
 * Lends out particle systems from a set built at load: the template and its copies. A system is
 * taken, placed and either returned to the caller or played and handed back at once. Handed-back
 * systems may still be showing particles, so UpdatePooling parks them only when they are no longer
 * alive. The template stays at index 0 of the full list, which teardown relies on to spare it.
 */
#include "framework/Visuals/Pools/ParticlePool.h"

#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Hierarchy.h"
#include "framework/Common/Toolkit/Maths.h"
#include "framework/Visuals/Pools/PoolTemplate.h"

namespace Corvand::Visuals {

using namespace Common;
using Engine::ParticleSystem;
using Engine::Quat;
using Engine::Transform;
using Engine::Vec3;

namespace {

void Park(ParticleSystem& system) {
    system.Stop();
    system.Clear();
    system.GetTransform().SetPosition(ParticlePool::notUsedPosition);
}

}  // namespace

void ParticlePool::Describe(Engine::Fields<ParticlePool>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("SourcePx", &ParticlePool::SourcePx);
    fields.Add("Number", &ParticlePool::Number);
    fields.Add("Offset", &ParticlePool::Offset);
}

// Does not start the system; the caller plays it and later gives it to DeletePx. The parent is set
// before the local values, which are relative to it. Without one they are relative to the parent
// it already has.
ParticleSystem* ParticlePool::NewPx(Transform* parentT, const Vec3& offset, float zoom, const Quat& rotation) {
    ParticleSystem* system = NewPxInner();
    if (!system) return nullptr;
    Transform& transform = system->GetTransform();
    if (parentT) transform.SetParent(parentT);
    transform.SetLocalPosition(offset + Offset);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(Vec3(zoom));
    return system;
}

ParticleSystem* ParticlePool::NewPx(const Vec3& position, const Vec3& scale, const Quat& rotation) {
    ParticleSystem* system = NewPxInner();
    if (!system) return nullptr;
    Transform& transform = system->GetTransform();
    transform.SetPosition(position + Offset);
    transform.SetRotation(rotation);
    // A zero scale stands for normal size.
    transform.SetLocalScale(Toolkit::IsZero(scale) ? Vec3(1) : scale);
    return system;
}

void ParticlePool::FlashPx(Transform* parentT, const Vec3& offset, float zoom, const Quat& rotation) {
    // NewPx may return null, which Flash ignores, so the effect is then simply left out.
    Flash(NewPx(parentT, offset, zoom, rotation));
}

void ParticlePool::FlashPx(const Vec3& position, const Vec3& scale, const Quat& rotation) {
    Flash(NewPx(position, scale, rotation));
}

void ParticlePool::DeletePx(ParticleSystem* system, bool isStopping, bool isKeepingInParentTillActive) {
    if (!system) return;
    // Comes before any change to the system, as in AudioPool::DeleteAx. If the system is to stay
    // with its parent, PutAway moves it back later.
    mLists.HandBack(*system);
    if (isStopping) system->Stop();
    if (!isKeepingInParentTillActive) Toolkit::SetParent(system, this, true);
}

void ParticlePool::DestroyPooling() {
    mLists.ForgetFreeAndUsed();
    for (; !mAllPxs.empty(); mAllPxs.pop_back()) {
        ParticleSystem* system = mAllPxs.back();
        if (system) Park(*system);
        // Runs from the back, so the last one left is the template at index 0: of 3 systems, those
        // at 2 and 1 are destroyed, and the template is only parked.
        if (mAllPxs.size() > 1) Toolkit::Destroy(system);
    }
}

void ParticlePool::OnComponentIsLoading() {
    LoadableComponent::OnComponentIsLoading();
    LoadPooling();
}

void ParticlePool::OnComponentIsDestroying() {
    DestroyPooling();
    LoadableComponent::OnComponentIsDestroying();
}

ParticleSystem* ParticlePool::NewPxInner() {
    ParticleSystem* system = mLists.Take(GetObject().Name());
    if (system) system->GetObject().SetActive(true);
    return system;
}

void ParticlePool::Flash(ParticleSystem* system) {
    if (!system) return;
    system->Play();
    // Handed back without stopping, so it plays on under the pool until UpdatePooling finds it
    // finished.
    DeletePx(system, false, false);
}

void ParticlePool::LoadPooling() {
    // Without a template or a positive number there is no pool, and Number is left as it is.
    if (!SourcePx || Number <= 0) return;
    RequirePoolOutsideTemplate(*this, *SourcePx);
    Number = LimitedPoolSize(*this, "Number", Number);
    mAllPxs.resize(Number);
    // Backwards, so that the template is copied while it is untouched, and is the first to be handed out.
    for (int i = Number - 1; i >= 0; --i) {
        ParticleSystem& system = i == 0 ? *SourcePx : *Toolkit::Instantiate<ParticleSystem>(SourcePx);
        mAllPxs[i] = &system;
        mLists.AddFree(system);
        PutAway(system);
        // Done only here, not in PutAway: a system that has been used once stays active and merely
        // waits at the parking position.
        system.GetObject().SetActive(false);
    }
}

void ParticlePool::UpdatePooling() {
    // A system that still has life in it is not put away, as Park would clear its particles.
    mLists.Reclaim([](const ParticleSystem& system) { return system.IsAlive(); },
                   [this](ParticleSystem& system) { PutAway(system); });
}

void ParticlePool::PutAway(ParticleSystem& system) {
    // The parent is changed first, so that the world position set by Park is the last word.
    Toolkit::SetParent(system, this, true);
    Park(system);
}

}  // namespace Corvand::Visuals
