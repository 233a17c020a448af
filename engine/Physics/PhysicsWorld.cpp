/*
 * Steps a simulation made from the running bodies and colliders, and passes on the contacts that
 * begin. Before the library advances, outdated actors are dropped and missing ones made.
 * Afterwards its reported pairs are compared with those of the library step before, and the new
 * ones join a list that lasts until the next frame begins. OnContacts tells both sides from that
 * list.
 */
#include "engine/Physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/Physics/Body.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

namespace {

// The smaller id comes first, so a pair has one key whichever way round it is given: 7 and 3 make
// (3, 7).
std::pair<std::int64_t, std::int64_t> IdsOf(const Collider& one, const Collider& other) {
    return std::minmax({one.InstanceId(), other.InstanceId()});
}

}  // namespace

PhysicsWorld::Touch::Touch(Collider& one, Collider& other) : Ids(IdsOf(one, other)), First(&one), Second(&other) {
    if (one.InstanceId() != Ids.first) std::swap(First, Second);
}

void PhysicsWorld::OnFrameBegin(float) {
    mBegunThisFrame.clear();
    mToldCount = 0;
}

void PhysicsWorld::OnPhysicsStep(float seconds) {
    // The library solves in an order that depends on all that it has ever held, so new bodies get a new world.
    if (Rules != mSimulatedRules || std::ranges::none_of(mBodies.Members(), &Body::mWasStepped)) DiscardSimulation();
    // Without bodies nothing can touch, and forgetting the old touches lets the same pairs count
    // as new later.
    if (mBodies.Size() == 0) return mTouches.clear();

    PrepareStep();
    // When all bodies sleep and no actor has gone, the library is not stepped and mTouches stays
    // as it was, so a resting contact does not begin again.
    if (std::exchange(mIsDisturbed, false) || !std::ranges::all_of(mBodies.Members(), &Body::IsSleeping)) {
        const auto start = std::chrono::steady_clock::now();
        mReportedPairs.clear();
        mSimulation->Step(seconds, mReportedPairs);
        mLibraryTime += std::chrono::steady_clock::now() - start;
        FindNewTouches();
    }
    for (Body* body : mBodies.Members()) body->FinishStep();
}

void PhysicsWorld::OnContacts() {
    // The count carries over between calls within a frame, so a touch is told once although it
    // stays listed for HaveJustMet.
    while (mToldCount < mBegunThisFrame.size()) {
        const Touch& touch = mBegunThisFrame[mToldCount++];
        Tell(*touch.First, *touch.Second);
        Tell(*touch.Second, *touch.First);
    }
}

void PhysicsWorld::OnPhysicsDone(float stepRatio) {
    for (Body* body : mBodies.Members()) body->Show(stepRatio);
}

bool PhysicsWorld::HaveJustMet(const Collider& one, const Collider& other) const {
    return std::ranges::find(mBegunThisFrame, IdsOf(one, other), &Touch::Ids) != mBegunThisFrame.end();
}

void PhysicsWorld::Add(Body& body) {
    mBodies.Join(body);
    ++mBodiesRevision;
}

void PhysicsWorld::Remove(Body& body) {
    // The list is moved out of the body first, so that nothing done to body.mColliders meanwhile
    // can upset the loop.
    for (Collider* collider : std::exchange(body.mColliders, {})) {
        collider->Withdraw();
        collider->mBody = nullptr;
    }
    body.DropActor();
    mBodies.Leave(body);
    ++mBodiesRevision;
}

void PhysicsWorld::Add(Collider& collider) {
    mColliders.Join(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    mColliders.Leave(collider);
}

// Searches the object itself, then its ancestors, so the nearest running body wins; a body of the
// other physics world is passed over.
Body* PhysicsWorld::FindBodyOf(const SceneObject& object) const {
    for (const SceneObject* holder = &object; holder; holder = holder->Parent()) {
        for (const auto& component : holder->Components()) {
            auto* body = ComponentCast<Body>(component.get());
            if (body && body->IsRunning() && &body->World() == this) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::Drop(std::unique_ptr<Actor>& actor) {
    actor.reset();
    mIsDisturbed = true;
}

// Actors go before the simulation, which must outlive them.
void PhysicsWorld::DiscardSimulation() {
    if (!mSimulation) return;
    for (Body* body : mBodies.Members()) body->DropActor();
    for (Collider* collider : mColliders.Members()) collider->mStaticActor.reset();
    mSimulation.reset();
}

void PhysicsWorld::PrepareStep() {
    if (!mSimulation) {
        mSimulatedRules = Rules;
        mSimulation = CreateSimulation();
    }

    // First every outdated actor goes, then the missing ones are made from what is there now.
    for (Body* body : mBodies.Members()) {
        body->FollowTransform();
        const Dynamics dynamics = body->CheckedDynamics();
        // An actor's settings cannot be changed in place, so any difference from the last step's
        // dynamics means a new actor.
        if (std::exchange(body->mDynamics, dynamics) != dynamics) body->DropActor();
        body->mParts.clear();
    }
    for (Collider* collider : mColliders.Members()) collider->Refresh();
    for (Collider* collider : mColliders.Members()) collider->PrepareStep(*mSimulation);
    for (Body* body : mBodies.Members()) body->PrepareStep(*mSimulation);
}

void PhysicsWorld::FindNewTouches() {
    std::swap(mTouches, mPreviousTouches);
    mTouches.clear();
    for (const auto& [one, other] : mReportedPairs) mTouches.emplace_back(*one, *other);
    // Both unique and set_difference need this order. Reports (3, 9), (3, 7), (3, 7) become (3,
    // 7), (3, 9); if (3, 9) touched before, only (3, 7) has begun.
    std::ranges::sort(mTouches, {}, &Touch::Ids);
    const auto isSame = [](const Touch& one, const Touch& other) { return one.Ids == other.Ids; };
    mTouches.erase(std::unique(mTouches.begin(), mTouches.end(), isSame), mTouches.end());
    std::ranges::set_difference(mTouches, mPreviousTouches, std::back_inserter(mBegunThisFrame), {}, &Touch::Ids,
                                &Touch::Ids);
}

void PhysicsWorld::Tell(Collider& own, Collider& other) const {
    if (!own.IsRunning()) return;
    // Looked up before the first call, because a handler may remove the body, which sets own.mBody
    // to null.
    SceneObject& bodyObject = own.mBody ? own.mBody->GetObject() : own.GetObject();
    SendContact(own.GetObject(), own, other);
    // A collider on a child object is reported to the child and to the body's object; one on the
    // body's own object is reported once.
    if (&bodyObject != &own.GetObject()) SendContact(bodyObject, own, other);
}

}  // namespace Engine
