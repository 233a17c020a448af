#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <vector>

#include "engine/Core/Handle.h"
#include "engine/Core/Roster.h"
#include "engine/Physics/Simulation.h"
#include "engine/Scene/SceneSystem.h"

namespace Engine {

class Body;
class SceneObject;

/// What Physics2D and Physics3D share: it keeps a Simulation in step with the running bodies and colliders, and tells
/// their objects of new contacts. A set of bodies behaves the same, bit for bit, at any frame rate and whatever bodies
/// lived here before them.
class PhysicsWorld : public SceneSystem {
public:
    /// A PhysicsSettings component sets these from a scene file.
    PhysicsRules Rules;

    /// Running components.
    int BodyCount() const { return static_cast<int>(mBodies.Size()); }
    int ColliderCount() const { return static_cast<int>(mColliders.Size()); }
    /// Real time spent in the library's steps so far, for benchmarks.
    double LibrarySeconds() const { return mLibraryTime.count(); }

    void OnFrameBegin(float seconds) override;
    void OnPhysicsStep(float seconds) override;
    void OnContacts() override;
    void OnPhysicsDone(float stepRatio) override;

protected:
    /// In the order in which they began to run.
    std::span<Collider* const> Colliders() const { return mColliders.Members(); }
    /// Whether a contact between the two began in one of this frame's steps.
    bool HaveJustMet(const Collider& one, const Collider& other) const;

private:
    friend class Body;
    friend class Collider;

    struct Touch {
        Touch(Collider& one, Collider& other);

        std::pair<std::int64_t, std::int64_t> Ids;  ///< The older collider first.
        Handle<Collider> First;
        Handle<Collider> Second;
    };

    virtual std::unique_ptr<Simulation> CreateSimulation() const = 0;
    virtual void SendContact(SceneObject& receiver, Collider& own, Collider& other) const = 0;

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    Body* FindBodyOf(const SceneObject& object) const;
    void Drop(std::unique_ptr<Actor>& actor);

    void DiscardSimulation();
    void PrepareStep();
    void FindNewTouches();
    void Tell(Collider& own, Collider& other) const;

    // Leaving costs the same however many there are; the order is that of joining.
    mutable Roster<Body> mBodies;
    mutable Roster<Collider> mColliders;
    std::uint64_t mBodiesRevision = 1;
    std::unique_ptr<Simulation> mSimulation;
    PhysicsRules mSimulatedRules;
    bool mIsDisturbed = false;  ///< An actor came or went, so sleepers may have to wake.
    std::chrono::duration<double> mLibraryTime{};

    std::vector<Simulation::ColliderPair> mReportedPairs;
    std::vector<Touch> mTouches;  ///< Sorted by Ids, like the next.
    std::vector<Touch> mPreviousTouches;
    std::vector<Touch> mBegunThisFrame;
    std::size_t mToldCount = 0;
};

}  // namespace Engine
