/*
 * Shows short particle effects by copying template objects. Both event methods choose a place and
 * a colour and go through Throw, which puts the copy below this component's own transform.
 * OnAfterUpdate looks through those same children and destroys the ones whose particles have died,
 * so no list of copies is kept.
 */
#include "ball_game/Game/ZepEffects.h"

#include "ball_game/Game/ZepItem.h"
#include "ball_game/Game/ZepOutfitItem.h"
#include "ball_game/Game/ZepPlayer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Rendering/Texture.h"
#include "engine/Scene/Scene.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Zep {
namespace {

/// How much whiter than their source particles can be, which tells overlapping ones apart.
constexpr float Glint = 0.5f;
/// Under a low ledge the ball rattles many times as often.
constexpr float SecondsBetweenSparks = 0.2f;

}  // namespace

void ZepEffects::Describe(Engine::Fields<ZepEffects>& fields) {
    fields.Add("ShardsSource", &ZepEffects::ShardsSource);
    fields.Add("SparksSource", &ZepEffects::SparksSource);
}

void ZepEffects::OnItemBroken(const ZepItem& item) {
    // The colour comes from the sprite, so ItemDelete has to call this before it gives the outfit
    // back.
    if (!ShardsSource || !item.Outfit || !item.Outfit->Sprite) return;
    Engine::ParticleSystem& shards = Throw(*ShardsSource, item.DrawnCenter(), item.Outfit->Sprite->Color());
    shards.Area = {Engine::Vec2(item.GridSize), 0};
    // An item of 3 by 2 cells throws six times the template's count. Only the copy is changed.
    if (!shards.Bursts.empty()) shards.Bursts.front().Count *= item.GridSize.x * item.GridSize.y;
}

void ZepEffects::OnPlayerBounced(const ZepPlayer& player) {
    const double now = GetScene().Time().Elapsed;
    // A bounce that comes too early is dropped without prolonging the wait.
    if (!SparksSource || now < mNextSparksTime) return;
    mNextSparksTime = now + SecondsBetweenSparks;
    // The lowest point of the ball.
    Throw(*SparksSource, player.GridPos - Engine::Vec2(0, player.Radius), player.Colour);
}

void ZepEffects::OnAfterUpdate() {
    for (const Engine::Transform& child : GetTransform().Children()) {
        const auto* particles = child.GetObject().GetComponent<Engine::ParticleSystem>();
        if (particles && !particles->IsAlive()) GetScene().Destroy(child.GetObject());
    }
}

Engine::ParticleSystem& ZepEffects::Throw(const Engine::ParticleSystem& source, const Engine::Vec2& position,
                                          const Engine::Color& color) {
    Engine::SceneObject& copy = GetScene().Copy(source.GetObject(), &GetTransform());
    copy.GetTransform().SetLocalPosition({position, 0});
    Engine::ParticleSystem& particles = *copy.GetComponent<Engine::ParticleSystem>();
    particles.StartColor = {color, Engine::Lerp(color, Engine::Color::White(), Glint)};
    if (auto* sound = copy.GetComponent<Engine::AudioSource>()) sound->Play();
    return particles;
}

}  // namespace Zep
