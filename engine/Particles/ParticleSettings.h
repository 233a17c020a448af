#pragma once

#include <vector>

#include "engine/Animation/Curve.h"
#include "engine/Core/Color.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// A constant, or two ends to draw between. In a file: `2` or `[1, 3]`.
struct ParticleRange {
    float Min = 0;
    float Max = 0;

    ParticleRange(float constant = 0) : Min(constant), Max(constant) {}
    ParticleRange(float min, float max) : Min(min), Max(max) {}

    float Mean() const { return (Min + Max) / 2; }
    float Draw(Random& random) const { return random.Range(Min, Max); }
    void Read(const DataNode& node, const FieldReader& reader);
};

/// In a file: a colour, `{ Between: [lower, upper] }` or `{ OneOf: [colours] }`.
class ParticleColor {
public:
    enum class Modes { Single, Between, OneOf };

    ParticleColor(const Color& single = Color::White()) : mColors{single} {}
    ParticleColor(const Color& lower, const Color& upper) : mMode(Modes::Between), mColors{lower, upper} {}

    Modes Mode() const { return mMode; }
    /// The single colour, the lower one, or the first of the palette.
    const Color& First() const { return mColors.front(); }
    Color Draw(Random& random) const;
    void Read(const DataNode& node, const FieldReader& reader);

private:
    Modes mMode = Modes::Single;
    std::vector<Color> mColors;  ///< Never empty.
};

struct ParticleBurst {
    float Time = 0;  ///< Seconds into each cycle.
    int Count = 0;

    static void Describe(Fields<ParticleBurst>& fields);
};

/// The scene settings of a ParticleSystem. Lengths and speeds grow with the object's scale.
struct ParticleSettings {
    bool IsPlayingOnEnable = true;
    bool IsLooping = false;
    float Duration = 1;          ///< Seconds of one cycle of emission.
    ParticleRange EmissionRate;  ///< Particles a second.
    std::vector<ParticleBurst> Bursts;
    int MaxParticles = 1000;

    Vec3 Area;          ///< Size of the box about the object in which particles are born.
    float Spread = 25;  ///< Largest angle between a particle's first direction and the object's y axis; up to 180.
    ParticleRange Lifetime = 2;
    ParticleRange Speed = 2;
    ParticleRange Size = 0.2f;  ///< The width.
    ParticleRange Stretch = 1;  ///< Height by width.
    ParticleRange Spin;         ///< Degrees a second.
    ParticleColor StartColor;

    /// Turns about an axis of its own and darkens as it tilts, like paper, instead of facing the viewer.
    bool IsTumbling = false;
    /// Particles move with the object instead of staying behind in the world.
    bool IsFollowing = false;
    Vec3 Gravity;
    float Drag = 0;     ///< Per second; falling ends up at a speed of Gravity / Drag.
    float Flutter = 0;  ///< Top speed of a sideways swaying.

    Curve SizeOverLife{1};   ///< A factor, from birth at 0 to death at 1.
    Curve AlphaOverLife{1};  ///< Likewise.
};

}  // namespace Engine
