#include <algorithm>
#include <variant>

#include <box2d/box2d.h>

#include "engine/Physics/Internal/Figure.h"
#include "engine/Physics/Internal/Seams.h"
#include "engine/Physics/Simulation.h"

namespace Engine {

namespace {

// A wall twenty blocks high needs steps this short and this many iterations to stand still.
constexpr int Substeps = 4;
constexpr int VelocityIterations = 20;
constexpr int PositionIterations = 8;

/// Box2D wraps polygons in a skin of 0.01 and lets skins sink 0.005 into each other. With these insets, flush
/// neighbours just miss each other, and stacked blocks start at the depth where they would settle.
constexpr OutlineInset SkinInset{.Sides = 0.011f, .Others = 0.007f};
constexpr float MinRadius = 0.005f;

static_assert(MaxPieceCorners <= b2_maxPolygonVertices);

b2Vec2 ToBox2D(const Vec2& vector) {
    return {vector.x, vector.y};
}

Vec3 FromBox2D(const b2Vec2& vector) {
    return {vector.x, vector.y, 0};
}

/// Filled in by hand because b2PolygonShape::Set welds near corners and then asserts on what is left.
b2PolygonShape MakePolygon(const Path2D& corners) {
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 along = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
        polygon.m_vertices[i] = ToBox2D(corners[i]);
        polygon.m_normals[i] = {along.y, -along.x};
    }
    return polygon;
}

/// What one fixture is made from.
struct Piece {
    const ActorPart* Part;
    std::variant<b2PolygonShape, b2CircleShape> Form;

    const b2Shape& Shape() const {
        return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, Form);
    }

    /// For a density of 1, about the origin.
    b2MassData Mass() const {
        b2MassData mass;
        Shape().ComputeMass(&mass, 1);
        return mass;
    }

    void Move(const b2Vec2& shift) {
        if (auto* polygon = std::get_if<b2PolygonShape>(&Form)) {
            for (b2Vec2& corner : std::span(polygon->m_vertices, polygon->m_count)) corner += shift;
        } else {
            std::get<b2CircleShape>(Form).m_p += shift;
        }
    }
};

/// The pieces are turned as they are in the world now, so that the inset knows which edges are upright.
std::vector<Piece> MakePieces(const Quat& rotation, std::span<const ActorPart* const> parts) {
    std::vector<Piece> pieces;
    for (const ActorPart* part : parts) {
        const Figure figure(part->Shape, Pose{.Rotation = rotation} * part->Placement, part->Scale);
        if (const auto circle = figure.AsCircle()) {
            b2CircleShape shape;
            shape.m_p = ToBox2D(circle->Center);
            shape.m_radius = std::max(circle->Radius, MinRadius);
            pieces.push_back({part, shape});
        }
        for (const Path2D& corners : ConvexPieces(figure.Outline(), SkinInset))
            pieces.push_back({part, MakePolygon(corners)});
    }
    return pieces;
}

b2Vec2 CenterOfMass(std::span<const Piece> pieces) {
    b2Vec2 moment{0, 0};
    float area = 0;
    for (const Piece& piece : pieces) {
        const b2MassData mass = piece.Mass();
        moment += mass.mass * mass.center;
        area += mass.mass;
    }
    return area > 0 ? (1 / area) * moment : moment;
}

/// The mean squared distance of the pieces' area from the origin.
float InertiaPerMass(std::span<const Piece> pieces) {
    float inertia = 0;
    float area = 0;
    for (const Piece& piece : pieces) {
        const b2MassData mass = piece.Mass();
        inertia += mass.I;
        area += mass.mass;
    }
    return area > 0 ? std::max(inertia / area, MinRadius * MinRadius) : 1;
}

/// What a fixture's user data points to.
struct FixtureTag {
    Collider* Source;
    int Layer;
};

const FixtureTag& TagOf(b2Fixture* fixture) {
    return *reinterpret_cast<const FixtureTag*>(fixture->GetUserData().pointer);
}

/// Its b2Body lies at the centre of mass and starts at angle 0.
class Actor2D final : public Actor {
public:
    Actor2D(b2Body& anchor, const Pose& pose, const Dynamics& dynamics, std::span<const ActorPart* const> parts)
        : mStart(pose), mFreeToMove(dynamics.FreeToMove) {
        std::vector<Piece> pieces = MakePieces(pose.Rotation, parts);
        mCenterOfMass = CenterOfMass(pieces);
        for (Piece& piece : pieces) piece.Move(-mCenterOfMass);

        b2BodyDef definition;
        definition.type = dynamics.Mass > 0 ? b2_dynamicBody : b2_staticBody;
        definition.position = ToBox2D(pose.Position) + mCenterOfMass;
        definition.linearDamping = dynamics.LinearDamping;
        definition.angularDamping = dynamics.AngularDamping;
        definition.fixedRotation = dynamics.FreeToTurn.z == 0;
        mBody = anchor.GetWorld()->CreateBody(&definition);

        mTags.reserve(pieces.size());
        for (const Piece& piece : pieces) AddFixture(piece);
        const b2MassData mass{dynamics.Mass, {0, 0}, dynamics.Mass * InertiaPerMass(pieces)};
        mBody->SetMassData(&mass);
        HoldFrozenAxes(anchor);
    }

    ~Actor2D() override { mBody->GetWorld()->DestroyBody(mBody); }

    bool IsAwake() const override { return mBody->IsAwake(); }

    Pose GetPose() const override {
        const Quat turn = glm::angleAxis(mBody->GetAngle(), Vec3(0, 0, 1));
        return {FromBox2D(mBody->GetWorldPoint(-mCenterOfMass)) + Vec3(0, 0, mStart.Position.z),
                turn * mStart.Rotation};
    }

    Motion GetMotion() const override {
        return {FromBox2D(mBody->GetLinearVelocity()) * mFreeToMove, {0, 0, glm::degrees(mBody->GetAngularVelocity())}};
    }

    void SetMotion(const Motion& motion) override {
        const b2Vec2 velocity = ToBox2D(motion.Linear);
        if (velocity.Length() > b2_linearSleepTolerance) {
            mBody->SetLinearVelocity(velocity);
        } else {
            // SetLinearVelocity restarts the wait for sleep, so a game that brakes a body every frame would keep it
            // awake for ever.
            mBody->ApplyLinearImpulseToCenter(mBody->GetMass() * (velocity - mBody->GetLinearVelocity()), false);
        }
        if (motion.Angular.z != GetMotion().Angular.z) mBody->SetAngularVelocity(glm::radians(motion.Angular.z));
    }

private:
    void AddFixture(const Piece& piece) {
        mTags.push_back({piece.Part->Source, piece.Part->Layer});
        b2FixtureDef definition;
        definition.shape = &piece.Shape();
        definition.friction = piece.Part->Friction;
        definition.restitution = piece.Part->Bounciness;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&mTags.back());
        mBody->CreateFixture(&definition);
    }

    void HoldFrozenAxes(b2Body& anchor) {
        const Vec2 free = mFreeToMove;
        if (free == Vec2(0)) {
            b2RevoluteJointDef pin;
            pin.Initialize(&anchor, mBody, mBody->GetPosition());
            anchor.GetWorld()->CreateJoint(&pin);
        } else if (free != Vec2(1)) {
            // Without a spring, a wheel joint is a rail on which the body can still turn.
            b2WheelJointDef rail;
            rail.Initialize(&anchor, mBody, mBody->GetPosition(), ToBox2D(free));
            anchor.GetWorld()->CreateJoint(&rail);
        }
    }

    Pose mStart;
    Vec3 mFreeToMove;
    b2Vec2 mCenterOfMass;  ///< From the object's origin.
    b2Body* mBody;
    std::vector<FixtureTag> mTags;
};

/// The solver's give lets a tall, narrow wall sway by a hair's breadth, just too fast to fall asleep. So what hardly
/// moves is braked; anything with a real reason to move is past these speeds within a step or two.
void CalmIfSwaying(b2Body& body) {
    constexpr float SwaySpeed = 3 * b2_linearSleepTolerance;
    constexpr float SwaySpin = b2_angularSleepTolerance;
    constexpr float LossPerStep = 0.1f;
    if (body.GetLinearVelocity().Length() > SwaySpeed || std::abs(body.GetAngularVelocity()) > SwaySpin) return;
    body.ApplyLinearImpulseToCenter(-LossPerStep * body.GetMass() * body.GetLinearVelocity(), false);
    body.ApplyAngularImpulse(-LossPerStep * body.GetInertia() * body.GetAngularVelocity(), false);
}

class Simulation2D final : public Simulation, private b2ContactFilter, private b2ContactListener {
public:
    explicit Simulation2D(const PhysicsRules& rules) : mRules(rules), mWorld(ToBox2D(rules.Gravity)) {
        mWorld.SetContactFilter(this);
        mWorld.SetContactListener(this);
        // The substeps are short enough for nothing of a block's size to tunnel.
        mWorld.SetContinuousPhysics(false);
        const b2BodyDef anchor;
        mAnchor = mWorld.CreateBody(&anchor);
    }

    std::unique_ptr<Actor> CreateActor(const Pose& pose, const Dynamics& dynamics,
                                       std::span<const ActorPart* const> parts) override {
        return std::make_unique<Actor2D>(*mAnchor, pose, dynamics, parts);
    }

    void Step(float seconds, std::vector<ColliderPair>& touching) override {
        mTouching = &touching;
        for (b2Body* body = mWorld.GetBodyList(); body; body = body->GetNext()) CalmIfSwaying(*body);
        for (int i = 0; i < Substeps; ++i) mWorld.Step(seconds / Substeps, VelocityIterations, PositionIterations);
        for (b2Contact* contact = mWorld.GetContactList(); contact; contact = contact->GetNext()) Report(*contact);
    }

private:
    bool ShouldCollide(b2Fixture* one, b2Fixture* other) override {
        return !mRules.IgnoredLayers[TagOf(one).Layer].Contains(TagOf(other).Layer);
    }

    void PreSolve(b2Contact* contact, const b2Manifold* before) override {
        SmoothOverSeam(*contact);
        // A bounce can be over before the last substep.
        if (before->pointCount == 0) Report(*contact);
    }

    void Report(b2Contact& contact) {
        if (!contact.IsTouching() || !contact.IsEnabled()) return;
        mTouching->emplace_back(TagOf(contact.GetFixtureA()).Source, TagOf(contact.GetFixtureB()).Source);
    }

    PhysicsRules mRules;
    b2World mWorld;
    b2Body* mAnchor;                                 ///< The fixed end of the joints that freeze axes.
    std::vector<ColliderPair>* mTouching = nullptr;  ///< Valid during a step.
};

}  // namespace

std::unique_ptr<Simulation> CreateSimulation2D(const PhysicsRules& rules) {
    return std::make_unique<Simulation2D>(rules);
}

}  // namespace Engine
