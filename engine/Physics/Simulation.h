#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/Physics/Outline.h"
#include "engine/Scene/Layers.h"

// What a physics world asks of the library under it. Everything here is plain, checked data, so the bookkeeping of
// components, transforms and contacts is written once for 2D and 3D.
namespace Engine {

class Collider;
class Mesh;

/// Whatever lies farther out than this, or is larger, takes no part in the simulation: floats are too coarse there.
inline constexpr float WorldLimit = 1e5f;

/// False for NaN.
inline bool IsWithinWorld(const Vec3& vector) {
    return glm::all(glm::lessThan(glm::abs(vector), Vec3(WorldLimit)));
}

struct Pose {
    Vec3 Position;
    Quat Rotation;

    /// A pose given relative to this one.
    Pose operator*(const Pose& inner) const {
        return {Position + Rotation * inner.Position, Rotation * inner.Rotation};
    }
    bool operator==(const Pose&) const = default;
};

struct Motion {
    Vec3 Linear;   ///< Units a second.
    Vec3 Angular;  ///< Degrees a second about the world's axes.

    bool operator==(const Motion&) const = default;
};

struct PolygonOutline {
    std::vector<Path2D> Paths;
    std::vector<Path2D> Pieces;  ///< The same area in convex pieces.
};

/// A collider's form in its object's local space.
struct ColliderShape {
    enum class Kinds { Box, Ball, Polygon, Hull, Triangles };

    Kinds Kind = Kinds::Box;
    Vec3 Center;
    Vec3 Size;  ///< A ball's diameter is on every axis that it has.
    std::shared_ptr<const PolygonOutline> Outline;
    std::shared_ptr<const Engine::Mesh> Mesh;
    std::uint64_t MeshVersion = 0;

    /// A ball stays round, so it takes the greatest stretch.
    float BallRadius(const Vec3& scale) const {
        const Vec3 size = glm::abs(Size * scale);
        return glm::max(size.x, glm::max(size.y, size.z)) / 2;
    }

    bool operator==(const ColliderShape&) const = default;
};

/// One solid collider of an actor.
struct ActorPart {
    Collider* Source = nullptr;
    ColliderShape Shape;
    Pose Placement;  ///< Relative to the actor.
    Vec3 Scale{1};
    int Layer = 0;
    float Friction = 0;
    float Bounciness = 0;

    bool operator==(const ActorPart&) const = default;
};

struct Dynamics {
    float Mass = 0;  ///< 0 is static.
    float LinearDamping = 0;
    float AngularDamping = 0;
    Vec3 FreeToMove{1};  ///< 1 or 0 for each axis.
    Vec3 FreeToTurn{1};

    bool operator==(const Dynamics&) const = default;
};

struct PhysicsRules {
    Vec3 Gravity{0, -9.81f, 0};
    /// For each layer, those that it passes through.
    std::array<LayerMask, LayerTable::Capacity> IgnoredLayers{};

    /// Lets every layer of one set pass through every layer of the other.
    void Ignore(LayerMask some, LayerMask others) {
        for (int layer = 0; layer < LayerTable::Capacity; ++layer) {
            if (some.Contains(layer)) IgnoredLayers[layer] = IgnoredLayers[layer] | others;
            if (others.Contains(layer)) IgnoredLayers[layer] = IgnoredLayers[layer] | some;
        }
    }

    bool operator==(const PhysicsRules&) const = default;
};

/// A body or a static collider inside the library. Only its motion can be changed: after a teleport or a change of
/// settings it is made anew. Destroying it wakes what it touched.
class Actor {
public:
    virtual ~Actor() = default;

    virtual bool IsAwake() const = 0;
    virtual Pose GetPose() const = 0;
    virtual Motion GetMotion() const = 0;
    virtual void SetMotion(const Motion& motion) = 0;
};

/// One world of the library. It must outlive its actors.
class Simulation {
public:
    using ColliderPair = std::pair<Collider*, Collider*>;

    virtual ~Simulation() = default;

    virtual std::unique_ptr<Actor> CreateActor(const Pose& pose, const Dynamics& dynamics,
                                               std::span<const ActorPart* const> parts) = 0;
    /// Appends the colliders that touch after the step or did so during it; a pair may come more than once.
    virtual void Step(float seconds, std::vector<ColliderPair>& touching) = 0;
};

std::unique_ptr<Simulation> CreateSimulation2D(const PhysicsRules& rules);
std::unique_ptr<Simulation> CreateSimulation3D(const PhysicsRules& rules);

}  // namespace Engine
