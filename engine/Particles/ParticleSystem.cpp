/*
 * Runs a particle system on the CPU. Step moves and ages the living particles, then lets Emit add
 * new ones from the bursts and the rate, so a newborn is drawn at age 0; Submit turns whatever is
 * alive into one mesh of quads. Free particles are put in world space at birth, while following
 * ones stay in object space and meet the transform only in BuildMesh.
 */
#include "engine/Particles/ParticleSystem.h"

#include "engine/Device/Device.h"
#include "engine/Particles/ParticleSimulation.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Texture.h"
#include "engine/Scene/Scene.h"

namespace Engine {
namespace {

// Also caps the particles the rate can earn in a frame and the cycles a frame can replay.
constexpr int ParticleLimit = 100'000;  ///< Holds over MaxParticles.
constexpr float SwaysPerSecond = 0.7f;
constexpr float EdgeOnBrightness = 0.6f;

const std::array<Vec2, 4> QuadUVs{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
constexpr std::array QuadTriangles{0, 1, 2, 0, 2, 3};

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("Texture", &ParticleSystem::Texture);
    fields.Add("IsPlayingOnEnable", &ParticleSystem::IsPlayingOnEnable);
    fields.Add("IsLooping", &ParticleSystem::IsLooping);
    fields.Add("Duration", &ParticleSystem::Duration);
    fields.Add("EmissionRate", &ParticleSystem::EmissionRate);
    fields.Add("Bursts", &ParticleSystem::Bursts);
    fields.Add("MaxParticles", &ParticleSystem::MaxParticles);
    fields.Add("Area", &ParticleSystem::Area);
    fields.Add("Spread", &ParticleSystem::Spread);
    fields.Add("Lifetime", &ParticleSystem::Lifetime);
    fields.Add("Speed", &ParticleSystem::Speed);
    fields.Add("Size", &ParticleSystem::Size);
    fields.Add("Stretch", &ParticleSystem::Stretch);
    fields.Add("Spin", &ParticleSystem::Spin);
    fields.Add("StartColor", &ParticleSystem::StartColor);
    fields.Add("IsTumbling", &ParticleSystem::IsTumbling);
    fields.Add("IsFollowing", &ParticleSystem::IsFollowing);
    fields.Add("Gravity", &ParticleSystem::Gravity);
    fields.Add("Drag", &ParticleSystem::Drag);
    fields.Add("Flutter", &ParticleSystem::Flutter);
    fields.Add("SizeOverLife", &ParticleSystem::SizeOverLife);
    fields.Add("AlphaOverLife", &ParticleSystem::AlphaOverLife);
    fields.AddOperation("Play", &ParticleSystem::Play);
    fields.AddOperation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    if (mIsEmitting) return;
    mRandom.Seed(Device::Current().Random().NextBits());
    mIsEmitting = true;
    mCycleTime = 0;
    mOwed = 0;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    GetScene().System<ParticleSimulation>().Systems.Join(*this);
    if (IsPlayingOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    // Without Stop, Play would return early at the next OnEnable and the old cycle would go on.
    Stop();
    Clear();
    GetScene().System<ParticleSimulation>().Systems.Leave(*this);
    Renderer::OnDisable();
}

void ParticleSystem::Step(float seconds) {
    Move(seconds);
    if (mIsEmitting) Emit(seconds);
}

void ParticleSystem::Move(float seconds) {
    const Vec3 fall = Gravity * seconds;
    // Dividing keeps the factor above 0 however long the frame: with Drag 2 and a frame of 1
    // second it is 1/3, where 1 - Drag * seconds would give -1 and turn the particle round.
    const float slowing = 1 / (1 + std::max(Drag, 0.0f) * seconds);
    for (Particle& particle : mParticles) {
        particle.Age += seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Velocity = (particle.Velocity + fall) * slowing;
        // The axis is random, so it also serves to put the particles out of step with each other.
        const float sway = std::sin(2 * Pi * (particle.Age * SwaysPerSecond + particle.Axis.y));
        // The sway shifts the position but stays out of Velocity, so it neither adds up nor gets
        // slowed by drag.
        particle.Position += (particle.Velocity + Vec3(particle.Axis.x, 0, particle.Axis.z) * Flutter * sway) * seconds;
    }
    // The negated test also removes a particle whose age or lifetime is NaN. The order is kept,
    // oldest first.
    std::erase_if(mParticles, [](const Particle& particle) { return !(particle.Age < particle.Lifetime); });
}

void ParticleSystem::Emit(float seconds) {
    const float from = mCycleTime;
    mCycleTime += seconds;
    const bool hasEnded = !(mCycleTime < Duration);

    SpawnBursts(from, mCycleTime);
    // A single run earns only up to its end: Duration 1, from 0.9 and a frame of 0.25 give 0.1
    // seconds. A loop earns the whole frame.
    const float emittingSeconds = IsLooping ? seconds : Clamp(Duration - from, 0.0f, seconds);
    mOwed += Clamp<float>(EmissionRate.Draw(mRandom) * emittingSeconds, 0, ParticleLimit);
    Spawn(FloorToInt(mOwed));
    // Only the fraction is carried: 30 a second at 60 frames a second owes 0.5, then 1, and spawns
    // one every other frame. Whole particles that found no room are lost, not saved up.
    mOwed -= std::floor(mOwed);

    if (!hasEnded) return;
    mIsEmitting = IsLooping;
    // BeginNextCycle divides by Duration, so a loop without a positive one restarts at 0 each
    // frame instead.
    if (IsLooping && Duration > 0) {
        BeginNextCycle();
    } else {
        mCycleTime = 0;
    }
}

void ParticleSystem::SpawnBursts(float from, float to) {
    for (const ParticleBurst& burst : Bursts) {
        if (burst.Time >= from && burst.Time < to) Spawn(burst.Count);
    }
}

void ParticleSystem::BeginNextCycle() {
    // The frame ran past the cycle's end: that time belongs to the cycles after it, so that every cycle lasts Duration
    // seconds at any frame rate. A frame longer than a cycle runs whole cycles, of which the room limits what is seen.
    const float overshoot = mCycleTime - Duration;
    // With Duration 1 and a cycle time of 3.25 the overshoot is 2.25: two whole cycles, then the
    // bursts in [0, 0.25). The cap comes before the cast, which is undefined for a float too large
    // for an int.
    const int wholeCycles =
        static_cast<int>(std::min(std::floor(overshoot / Duration), static_cast<float>(ParticleLimit)));
    for (int cycle = 0; cycle < wholeCycles; ++cycle) SpawnBursts(0, Duration);
    mCycleTime = std::fmod(overshoot, Duration);
    SpawnBursts(0, mCycleTime);
}

void ParticleSystem::Spawn(int count) {
    // Negative when MaxParticles was lowered below the living count; the loop then does not run.
    const int room = Clamp(MaxParticles, 0, ParticleLimit) - static_cast<int>(mParticles.size());
    const Mat4 toSpace = IsFollowing ? Mat4() : GetTransform().LocalToWorld();
    for (int i = std::min(count, room); i > 0; --i) {
        const Vec3 place{mRandom.Value(), mRandom.Value(), mRandom.Value()};
        const Vec3 direction = DrawDirection();
        // The matrix scales position and velocity but not this plain number; followers get their
        // scale in BuildMesh.
        const float width = Size.Draw(mRandom) * (IsFollowing ? 1 : WorldScale());
        mParticles.push_back({.Position = MultiplyPoint(toSpace, (place - 0.5f) * Area),
                              .Velocity = MultiplyVector(toSpace, direction * Speed.Draw(mRandom)),
                              .Axis = mRandom.UnitVector(),
                              .Size = {width, width * Stretch.Draw(mRandom)},
                              .Tint = StartColor.Draw(mRandom),
                              .Angle = mRandom.Range(0.0f, 360.0f),
                              .Spin = Spin.Draw(mRandom),
                              .Lifetime = Lifetime.Draw(mRandom)});
    }
}

/// Evenly spread over the cap of the sphere that the cone cuts out.
Vec3 ParticleSystem::DrawDirection() {
    // Slices of equal height cut equal areas from a sphere, so an even draw of the height spreads
    // the directions evenly. Spread 180 draws from -1 to 1.
    const float height = mRandom.Range(std::cos(glm::radians(Clamp(Spread, 0.0f, 180.0f))), 1.0f);
    const float radius = std::sqrt(std::max(1 - height * height, 0.0f));
    const float turn = mRandom.Range(0.0f, 2 * Pi);
    return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

float ParticleSystem::WorldScale() const {
    const Vec3 scale = glm::abs(GetTransform().WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

void ParticleSystem::Submit(DrawList& list) {
    if (mParticles.empty()) return;
    if (!Material()) SetMaterial(GetScene().Assets().Get<Engine::Material>("Sprite"));
    BuildMesh(list.View().Rotation());

    DrawItem item = ItemFor(mMesh);
    // The vertices are already in world space, so the object's transform must not be applied
    // again.
    item.ToWorld = Mat4();
    item.Texture = Texture.get();
    list.Add(item);
}

void ParticleSystem::BuildMesh(const Quat& viewRotation) {
    mVertices.clear();
    mColors.clear();
    mUVs.clear();
    mTriangles.clear();

    const Mat4 toWorld = IsFollowing ? GetTransform().LocalToWorld() : Mat4();
    const float scale = IsFollowing ? WorldScale() : 1;
    const Vec3 towardsBack{0, 0, 1};
    for (const Particle& particle : mParticles) {
        const float life = particle.Lifetime > 0 ? particle.Age / particle.Lifetime : 1;
        const Quat turn = AngleAxis(particle.Angle, IsTumbling ? particle.Axis : towardsBack);
        // The z of the turned normal is 1 face on and 0 edge on, giving a light of 1 and 0.6; the
        // absolute value lights the back like the front.
        const float light = Lerp(EdgeOnBrightness, 1.0f, std::sqrt(std::abs((turn * towardsBack).z)));
        const Color color = particle.Tint * Color{light, light, light, AlphaOverLife.At(life).x};
        const Vec2 size = particle.Size * scale * SizeOverLife.At(life).x;
        const Vec3 center = MultiplyPoint(toWorld, particle.Position);
        const Quat rotation = viewRotation * turn;

        // Comes before the vertices, so that size() is still the quad's first index: the second
        // quad gets 4, 5, 6, 4, 6, 7.
        for (int corner : QuadTriangles) mTriangles.push_back(static_cast<int>(mVertices.size()) + corner);
        for (const Vec2& uv : QuadUVs) {
            mVertices.push_back(center + rotation * Vec3((uv - 0.5f) * size, 0));
            mColors.push_back(color);
            mUVs.push_back(uv);
        }
    }
    mMesh.SetVertices(mVertices);
    mMesh.SetColors(mColors);
    mMesh.SetUVs(mUVs);
    mMesh.SetTriangles(mTriangles);
}

}  // namespace Engine
