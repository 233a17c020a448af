#include "engine/Physics/Collider.h"

#include "engine/Physics/Body.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

namespace {

constexpr float MaxFriction = 100;

/// Built from local poses alone, so it stays the same to the last bit while `ancestor` moves.
Pose PoseRelativeTo(const Transform& transform, const Transform& ancestor) {
    if (&transform == &ancestor) return {};
    const Transform& parent = *transform.Parent();
    return PoseRelativeTo(parent, ancestor) *
           Pose{parent.WorldScale() * transform.LocalPosition(), transform.LocalRotation()};
}

bool CanBeSimulated(const ActorPart& part) {
    return IsWithinWorld(part.Placement.Position) && std::isfinite(glm::length(part.Placement.Rotation)) &&
           IsWithinWorld(part.Shape.Center * part.Scale) && IsWithinWorld(part.Shape.Size * part.Scale);
}

}  // namespace

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("IsTrigger", &Collider::IsTrigger);
    fields.Add("Material", &Collider::Material);
}

Pose Collider::SimulatedPose() {
    Locate();
    if (!mBody) return mPlacement;
    mBody->FollowTransform();
    return mBody->mPose * mPlacement;
}

void Collider::OnEnable() {
    World().Add(*this);
}

void Collider::OnDisable() {
    Withdraw();
    BelongTo(nullptr);
    mSeenRevision = 0;
    World().Remove(*this);
}

void Collider::Locate() {
    const Transform& transform = GetTransform();
    const bool hasOwnBody = mBody && &mBody->GetObject() == &GetObject();
    const std::uint64_t bodiesRevision = hasOwnBody ? mSeenBodiesRevision : World().mBodiesRevision;
    if (transform.Revision() == mSeenRevision && bodiesRevision == mSeenBodiesRevision) return;
    mSeenRevision = transform.Revision();
    mSeenBodiesRevision = bodiesRevision;

    if (Body* body = hasOwnBody ? mBody : World().FindBodyOf(GetObject()); body != mBody) {
        Withdraw();
        BelongTo(body);
    }
    mPlacement =
        mBody ? PoseRelativeTo(transform, mBody->GetTransform()) : Pose{transform.Position(), transform.Rotation()};
    mScale = transform.WorldScale();
}

void Collider::Refresh() {
    if (IsTrigger) return Withdraw();

    Locate();
    const PhysicsMaterial* material = Material || !mBody ? Material.get() : mBody->Material.get();
    ActorPart part{
        .Source = this,
        .Shape = Shape(),
        .Placement = mPlacement,
        .Scale = mScale,
        .Layer = GetObject().Layer(),
        .Friction = material ? Clamp(material->Friction, 0.0f, MaxFriction) : PhysicsMaterial::DefaultFriction,
        .Bounciness = material ? Clamp01(material->Bounciness) : 0};
    if (part == mPart) return;

    Withdraw();
    if (!CanBeSimulated(part)) return;
    mPart = std::move(part);
    if (mBody) mBody->DropActor();
}

void Collider::PrepareStep(Simulation& simulation) {
    if (!mPart.Source) return;
    if (mBody) {
        if (!mBody->mActor) mBody->mParts.push_back(&mPart);
    } else if (!mStaticActor) {
        ActorPart centred = mPart;
        centred.Placement = {};
        mStaticActor = simulation.CreateActor(mPlacement, Dynamics(), std::array{&std::as_const(centred)});
        World().mIsDisturbed = true;
    }
}

void Collider::BelongTo(Body* body) {
    if (mBody) {
        // The last one takes this one's place.
        std::vector<Collider*>& siblings = mBody->mColliders;
        siblings.back()->mIndexInBody = mIndexInBody;
        siblings[mIndexInBody] = siblings.back();
        siblings.pop_back();
    }
    mBody = body;
    if (!body) return;
    mIndexInBody = body->mColliders.size();
    body->mColliders.push_back(this);
}

void Collider::Withdraw() {
    if (!mPart.Source) return;
    mPart = {};
    if (mBody) mBody->DropActor();
    if (mStaticActor) World().Drop(mStaticActor);
}

}  // namespace Engine
