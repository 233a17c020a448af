#pragma once

#include <span>
#include <vector>

#include "engine/Particles/ParticleSettings.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/Renderer.h"

namespace Engine {

/// Throws small quads and draws them as one mesh, with the Sprite shader unless it is given a material. When it stops
/// running it stops and clears.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    struct Particle {
        Vec3 Position;  ///< In the world, or in the object's space while IsFollowing.
        Vec3 Velocity;
        Vec3 Axis;  ///< Of its tumbling.
        Vec2 Size;
        Color Tint;
        float Angle = 0;
        float Spin = 0;
        float Age = 0;
        float Lifetime = 0;
    };

    std::shared_ptr<Engine::Texture> Texture;  ///< None gives plain quads.

    /// Begins a cycle of emission, unless one is under way.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop() { mIsEmitting = false; }
    void Clear() { mParticles.clear(); }

    bool IsEmitting() const { return mIsEmitting; }
    /// It is emitting, or has particles left.
    bool IsAlive() const { return mIsEmitting || !mParticles.empty(); }
    /// The oldest first.
    std::span<const Particle> Particles() const { return mParticles; }

    static void Describe(Fields<ParticleSystem>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Submit(DrawList& list) override;

private:
    friend class ParticleSimulation;

    void Step(float seconds);
    void Move(float seconds);
    void Emit(float seconds);
    /// The bursts whose time in the cycle lies in [from, to).
    void SpawnBursts(float from, float to);
    /// A looping system starts its next cycle with the time that the last frame ran past the end.
    void BeginNextCycle();
    void Spawn(int count);
    Vec3 DrawDirection();
    float WorldScale() const;
    void BuildMesh(const Quat& viewRotation);

    Random mRandom;  ///< Its own, so that the number of particles does not shift the game's random numbers.
    std::vector<Particle> mParticles;
    bool mIsEmitting = false;
    float mCycleTime = 0;
    float mOwed = 0;  ///< The fraction of a particle that the rate has earned.

    Mesh mMesh;
    std::vector<Vec3> mVertices;
    std::vector<Color> mColors;
    std::vector<Vec2> mUVs;
    std::vector<int> mTriangles;
};

}  // namespace Engine
