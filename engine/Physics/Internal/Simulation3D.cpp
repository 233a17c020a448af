#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/Physics/Internal/Shape3D.h"

namespace Engine {

namespace {

// With Bullet's own figures a heap of shards never comes to rest.
constexpr float SleepSpeed = 0.8f;
constexpr float SleepRadiansPerSecond = 2.5f;
constexpr float SecondsToSleep = 0.5f;

/// A body that goes farther than this in one step is swept along its way, so that it cannot jump a thin floor.
constexpr float SweepDistance = 0.25f;
constexpr float TouchDistance = 0.01f;

/// Bullet's damping is the share of the speed that is lost in a second.
float ToBulletDamping(float rate) {
    return 1 - std::exp(-rate);
}

std::span<btPersistentManifold*> ManifoldsOf(btCollisionWorld& world) {
    btDispatcher& dispatcher = *world.getDispatcher();
    return {dispatcher.getInternalManifoldPointer(), static_cast<std::size_t>(dispatcher.getNumManifolds())};
}

class Actor3D final : public Actor {
public:
    Actor3D(btDiscreteDynamicsWorld& world, const PhysicsRules& rules, const Pose& pose, const Dynamics& dynamics,
            std::span<const ActorPart* const> parts)
        : mWorld(world), mBody(BuildShape(pose, dynamics, parts)) {
        mBody.setLinearFactor(ToBullet(dynamics.FreeToMove));
        mBody.setAngularFactor(ToBullet(dynamics.FreeToTurn));
        if (mShapes.empty()) {
            world.addRigidBody(&mBody, 0, 0);
            return;
        }

        const ActorPart& first = *parts.front();
        mBody.setUserPointer(first.Source);
        // Bullet multiplies two frictions; of their roots that gives the geometric mean.
        mBody.setFriction(std::sqrt(first.Friction));
        mBody.setRestitution(first.Bounciness);
        mBody.setCcdMotionThreshold(SweepDistance);
        mBody.setCcdSweptSphereRadius(TouchDistance);
        world.addRigidBody(&mBody, static_cast<int>(LayerMask::Of(first.Layer).Bits),
                           static_cast<int>(~rules.IgnoredLayers[first.Layer].Bits));
    }

    ~Actor3D() override {
        for (const btPersistentManifold* manifold : ManifoldsOf(mWorld)) {
            if (manifold->getNumContacts() == 0) continue;
            if (manifold->getBody0() == &mBody) manifold->getBody1()->activate();
            if (manifold->getBody1() == &mBody) manifold->getBody0()->activate();
        }
        mWorld.removeRigidBody(&mBody);
    }

    bool IsAwake() const override { return mBody.isActive(); }

    Pose GetPose() const override { return FromBullet(mBody.getWorldTransform() * mObjectInBody); }

    Motion GetMotion() const override {
        return {FromBullet(mBody.getLinearVelocity()), glm::degrees(FromBullet(mBody.getAngularVelocity()))};
    }

    void SetMotion(const Motion& motion) override {
        mBody.setLinearVelocity(ToBullet(motion.Linear));
        mBody.setAngularVelocity(ToBullet(glm::radians(motion.Angular)));
        if (!mBody.isActive()) mBody.activate();
    }

private:
    /// Fills the members that come before mBody, and says how to make that.
    btRigidBody::btRigidBodyConstructionInfo BuildShape(const Pose& pose, const Dynamics& dynamics,
                                                        std::span<const ActorPart* const> parts) {
        for (const ActorPart* part : parts) {
            if (auto shape = Shape3D::Make(*part, dynamics.Mass > 0)) mShapes.push_back(std::move(*shape));
        }
        // A body without a collider is a small ball that meets nothing.
        if (mShapes.empty()) mWhole = std::make_unique<btSphereShape>(TouchDistance);
        const btTransform centerOfMass = ToBullet(mShapes.size() == 1 ? mShapes[0].Placement : JoinShapes());
        mObjectInBody = centerOfMass.inverse();

        btRigidBody::btRigidBodyConstructionInfo info(dynamics.Mass, nullptr,
                                                      mWhole ? mWhole.get() : mShapes[0].Shape.get());
        if (dynamics.Mass > 0) info.m_collisionShape->calculateLocalInertia(dynamics.Mass, info.m_localInertia);
        info.m_startWorldTransform = ToBullet(pose) * centerOfMass;
        info.m_linearDamping = ToBulletDamping(dynamics.LinearDamping);
        info.m_angularDamping = ToBulletDamping(dynamics.AngularDamping);
        info.m_linearSleepingThreshold = SleepSpeed;
        info.m_angularSleepingThreshold = SleepRadiansPerSecond;
        return info;
    }

    /// Makes mWhole of the shapes, which count as equally heavy, and gives their centre.
    Pose JoinShapes() {
        Pose center;
        if (mShapes.empty()) return center;
        for (const Shape3D& shape : mShapes)
            center.Position += shape.Placement.Position / static_cast<float>(mShapes.size());
        auto compound = std::make_unique<btCompoundShape>();
        for (const Shape3D& shape : mShapes) {
            compound->addChildShape(ToBullet(Pose{-center.Position} * shape.Placement), shape.Shape.get());
        }
        mWhole = std::move(compound);
        return center;
    }

    btDiscreteDynamicsWorld& mWorld;
    std::vector<Shape3D> mShapes;
    std::unique_ptr<btCollisionShape> mWhole;  ///< Null when there is exactly one shape.
    btTransform mObjectInBody;
    btRigidBody mBody;
};

bool IsTouching(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() < TouchDistance || point.getAppliedImpulse() > 0) return true;
    }
    return false;
}

Collider* SourceOf(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
}

/// The pools are a quarter of Bullet's own; beyond them it falls back on the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 1024;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return sizes;
}

class Simulation3D final : public Simulation {
public:
    explicit Simulation3D(const PhysicsRules& rules) : mRules(rules) {
        // Bullet has these two settings only for the whole process.
        gDeactivationTime = SecondsToSleep;
        gCalculateCombinedRestitutionCallback = [](const btCollisionObject* one, const btCollisionObject* other) {
            return std::max(one->getRestitution(), other->getRestitution());
        };
        mWorld.setGravity(ToBullet(rules.Gravity));
        // Otherwise small bodies forget their contact points so soon that they rock on one corner and sink in.
        mDispatcher.setDispatcherFlags(mDispatcher.getDispatcherFlags() &
                                       ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
        mWorld.setForceUpdateAllAabbs(false);
        mWorld.getSolverInfo().m_restitutionVelocityThreshold = 1;
        // Overlaps, however slight, are undone by moving the bodies and not by giving them speed.
        mWorld.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    }

    std::unique_ptr<Actor> CreateActor(const Pose& pose, const Dynamics& dynamics,
                                       std::span<const ActorPart* const> parts) override {
        return std::make_unique<Actor3D>(mWorld, mRules, pose, dynamics, parts);
    }

    void Step(float seconds, std::vector<ColliderPair>& touching) override {
        mWorld.stepSimulation(seconds, 0);
        for (const btPersistentManifold* manifold : ManifoldsOf(mWorld)) {
            if (IsTouching(*manifold))
                touching.emplace_back(SourceOf(manifold->getBody0()), SourceOf(manifold->getBody1()));
        }
    }

private:
    PhysicsRules mRules;
    btDefaultCollisionConfiguration mConfiguration{PoolSizes()};
    btCollisionDispatcher mDispatcher{&mConfiguration};
    btDbvtBroadphase mBroadphase;
    btSequentialImpulseConstraintSolver mSolver;
    btDiscreteDynamicsWorld mWorld{&mDispatcher, &mBroadphase, &mSolver, &mConfiguration};
};

}  // namespace

std::unique_ptr<Simulation> CreateSimulation3D(const PhysicsRules& rules) {
    return std::make_unique<Simulation3D>(rules);
}

}  // namespace Engine
