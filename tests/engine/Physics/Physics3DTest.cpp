/*
 * Runs the 3D world on heaps of tumbling shards, a scene file with many small cases and a set of
 * rays. Floor() and Shard() make colliders, Burst() makes a heap of shards that starts out the
 * same for the same arguments, and the tests then let time pass and look at resting places,
 * contacts, body counts and raycast results. Physics() gives the system itself, whose Rules are
 * set before the bodies are made.
 */
#include <algorithm>

#include "engine/Rendering/Primitives.h"
#include "tests/engine/Physics/PhysicsTest.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

class Physics3DTest : public PhysicsTest {
protected:
    Physics3D& Physics() { return Scene().System<Physics3D>(); }

    BoxCollider3D& Floor() {
        auto& floor = Fixed<BoxCollider3D>({0, -0.5f, 0}, "Floor");
        floor.Size = {60, 1, 60};
        return floor;
    }

    Body3D& Shard(const Vec3& position, std::shared_ptr<Mesh> mesh, const Vec3& scale) {
        auto& collider = Fixed<MeshCollider3D>(position, "Shard");
        collider.Mesh = std::move(mesh);
        collider.IsConvex = true;
        collider.GetTransform().SetLocalScale(scale);
        return Loose<Body3D>(collider);
    }

    /// Tumbling pieces that start inside one another.
    std::vector<Body3D*> Burst(int count, int layer) {
        std::vector<Body3D*> shards;
        const auto mesh = Primitives::EdgeCube();
        for (int i = 0; i < count; ++i) {
            // Sines instead of random numbers, so that a replay starts from the same heap. Each
            // axis lies within -1 to 1, which gives scales from 0.15 to 0.55.
            const Vec3 spread(std::sin(i * 1.7f), std::sin(i * 2.3f), std::sin(i * 3.1f));
            shards.push_back(&Shard(Vec3(0, 3, 0) + spread, mesh, 0.35f + 0.2f * spread));
            shards.back()->GetObject().SetLayer(layer);
            shards.back()->SetVelocity(spread * 3.0f);
            shards.back()->SetAngularVelocity(spread * 200.0f);
        }
        return shards;
    }
};

TEST_F(Physics3DTest, ShardsThatIgnoreEachOtherLandSleepAndFallWhenTheFloorGoes) {
    const int layer = Scene().Layers().Add("Pieces");
    Physics().Rules.Ignore(LayerMask::Of(layer), LayerMask::Of(layer));
    BoxCollider3D& floor = Floor();
    const auto shards = Burst(300, layer);
    auto& log = shards[0]->GetObject().AddComponent<ContactLog>();

    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(shards, &Body::IsSleeping); }, 5));
    // As shards pass through one another each lies on the floor itself, with its center between
    // 0.04 and 0.36, and none on top of a pile.
    for (const Body3D* shard : shards) ASSERT_NEAR(At(*shard).y, 0.2f, 0.16f);
    // A shard may bounce and land again, so a few contacts are accepted, but another shard may not
    // appear among them.
    EXPECT_THAT(log.Met, testing::AllOf(testing::Each("Floor"),
                                        testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(4)))));

    floor.SetEnabled(false);
    RunFor(1);
    for (const Body3D* shard : shards) ASSERT_LT(At(*shard).y, -3);
}

TEST_F(Physics3DTest, AHeapIsTheSameAtEveryFrameRateAndOnEveryReplay) {
    std::vector<std::vector<Vec3>> outcomes;
    for (const float rate : {50, 30, 120, 50}) {
        FrameSeconds = 1 / rate;
        Floor();
        const auto shards = Burst(30, LayerTable::Default);
        Step(RoundToInt(2 * rate));
        outcomes.emplace_back();
        for (Body3D* shard : shards) {
            shard->SetEnabled(false);
            outcomes.back().push_back(At(*shard));
        }
        FrameSeconds = Scene::PhysicsStepSeconds;
        Clear();
    }
    EXPECT_THAT(outcomes, testing::Each(outcomes[0]));
}

TEST_F(Physics3DTest, FlushPiecesDoNotPushEachOtherApart) {
    Physics().Rules.Gravity = {};
    // Both cubes share the face at x = 0. A gap kept around shapes would drive them apart, and
    // without gravity and floor nothing would hide it.
    Body3D& left = Shard({-0.25f, 0, 0}, Primitives::Cube(), Vec3(0.5f));
    Shard({0.25f, 0, 0}, Primitives::Cube(), Vec3(0.5f));
    RunFor(1);
    EXPECT_NEAR(At(left).x, -0.25f, 0.01f);
}

TEST_F(Physics3DTest, SettingsFromASceneFileTakeEffect) {
    LoadText(R"(
children:
  - { position: [0, -0.5], BoxCollider3D: { Size: [60, 1, 60] } }
  - { position: [0, 1], BoxCollider3D: { Size: [60, 0.5, 60], IsTrigger: true } }
  - { name: Bouncy, position: [-9, 5.4], SphereCollider3D: { Material: { Bounciness: 0.8 } }, Body3D: { LinearDamping: 0 } }
  - { name: Hover, position: [-6, 3], SphereCollider3D: {}, Body3D: { MoveAllowance: [1, 0, 1], Velocity: [0, 2, 2] } }
  - { name: Upright, position: [-3, 2], rotation: [0, 0, 20], BoxCollider3D: {}, Body3D: { RotationAllowance: 0 } }
  - { name: OffCentre, position: [0, 3], scale: 2, BoxCollider3D: { Center: [0, 1, 0] }, Body3D: {} }
  - { name: NoCollider, position: [3, 1], SphereCollider3D: { Enabled: false }, Body3D: {} }
  - name: Table
    position: [6, 3]
    Body3D: {}
    children: [{ position: [-1, -1], BoxCollider3D: {} }, { position: [1, -1], BoxCollider3D: {} }]
  - { position: [14, 4], scale: 6, MeshCollider3D: { Mesh: Cube } }
  - { name: InsideMesh, position: [14, 4], SphereCollider3D: {}, Body3D: {} }
  - { position: [22, 4], rotation: [90, 0, 0], scale: 4, MeshCollider3D: { Mesh: Quad } }
  - { name: Fast, position: [22, 9], SphereCollider3D: { Radius: 0.1 }, Body3D: { Velocity: [0, -40, 0] } }
)");
    RunFor(1.8f);
    const auto at = [&](const char* name) { return ObjectAt(name).GetTransform().Position(); };
    EXPECT_NEAR(at("Bouncy").y, 0.5f + 4.9f * 0.8f * 0.8f, 0.3f);
    EXPECT_LT(glm::distance(at("Hover"), Vec3(-6, 3, 3.4f)), 0.05f);
    EXPECT_NEAR(ObjectAt("Upright").GetTransform().EulerAngles().z, 20, 0.01f);
    // Scale 2 makes the box 2 high and puts its center 2 above the origin: the center rests at 1,
    // the origin at -1.
    EXPECT_NEAR(at("OffCentre").y, -1, 0.02f);
    EXPECT_LT(at("NoCollider").y, -5);
    EXPECT_NEAR(at("Table").y, 1.5f, 0.02f);
    // A mesh that is not marked convex is hollow: the cube spans 1 to 7 and the ball lies on its
    // bottom face from within.
    EXPECT_NEAR(at("InsideMesh").y, 1.5f, 0.05f);
    // At 40 a second the ball crosses its own width of 0.2 in 5 ms, so looking only at where a
    // step ends could miss the thin quad.
    EXPECT_NEAR(at("Fast").y, 4.1f, 0.05f);
}

TEST_F(Physics3DTest, FlatTinyAndEmptyHullsStayFinite) {
    Floor();
    // These two have no mesh to form a hull from and may fall through the floor, so the last check
    // leaves them out.
    std::vector<Body3D*> bodies{&Shard({0, 1, 0}, nullptr, Vec3(1)),
                                &Shard({0, 1, 0}, std::make_shared<Mesh>(), Vec3(1))};
    for (const Vec3& scale : {Vec3(1, 0, 1), Vec3(1, 0, 0), Vec3(0), Vec3(1e-6f), Vec3(-1, 1, 1)}) {
        for (const auto& mesh : {Primitives::Cube(), Primitives::Quad()})
            bodies.push_back(&Shard({0, 1, 0}, mesh, scale));
    }
    // Not kept in the list: where these two end up does not count, they only must not disturb the
    // others.
    Shard({0, 1, 0}, Primitives::Cube(), Vec3(std::nanf("")));
    Shard(Vec3(1e30f), Primitives::Cube(), Vec3(1));
    RunFor(3);
    for (const Body3D* body : bodies) EXPECT_TRUE(IsFinite(At(*body)) && IsFinite(body->AngularVelocity()));
    for (const Body3D* body : std::span(bodies).subspan(2)) EXPECT_GT(At(*body).y, -0.1f);
}

TEST_F(Physics3DTest, RaysFindTheNearestColliderOnTheirLayers) {
    LoadText(R"(
layers: [Taps]
children:
  - { name: Sphere, position: [0, 0, 5], scale: [1, 2, 1], SphereCollider3D: {} }
  - { name: Flat, layer: Taps, position: [0, 0, 8], scale: [1, 1, 0], BoxCollider3D: { IsTrigger: true } }
  - { name: Turned, position: [3, 0, 5], rotation: [0, 45, 0], BoxCollider3D: {} }
  - { name: Mesh, position: [6, 0, 5], scale: 2, MeshCollider3D: { Mesh: Cube } }
  - { name: Off, active: false, BoxCollider3D: { Size: [20, 1, 1] }, position: [0, 0, 2] }
)");
    const LayerMask taps = LayerMask::Of(Scene().Layers().Get("Taps"));
    // An empty name means no hit. The third ray starts inside the sphere and passes on to Flat,
    // Turned shows its edge at 5 - 0.7071, and the last ray starts behind the mesh. Sphere is hit
    // at 4 because its largest scale, 2, sets the radius to 1. Off would be the nearest for rays
    // from z = 0, but is inactive.
    const struct {
        Vec3 Origin;
        LayerMask Layers;
        std::string Name;
        float Z;
    } cases[] = {{{0, 0, 0}, LayerMask::All(), "Sphere", 4},
                 {{0, 0, 0}, taps, "Flat", 8},
                 {{0, 0, 5}, LayerMask::All(), "Flat", 8},
                 {{3, 0, 0}, ~taps, "Turned", 4.2929f},
                 {{6, 0, 0}, ~taps, "Mesh", 4},
                 {{0.6f, 0, 0}, taps, "", 0},
                 {{6, 0, 7}, LayerMask::All(), "", 0}};
    for (const auto& expected : cases) {
        const auto hit = Physics().Raycast({expected.Origin}, expected.Layers);
        EXPECT_EQ(hit ? hit->Collider->GetObject().Name() : "", expected.Name);
        EXPECT_NEAR(hit ? hit->Point.z : 0, expected.Z, 1e-3f) << expected.Name;
    }
}

TEST_F(Physics3DTest, ATapTriggerFollowsA2DBodyWithoutAny3DStep) {
    LoadText("children: [{ name: Block, Body2D: {}, children: [{ BoxCollider3D: { IsTrigger: true } }] }]");
    RunFor(1);
    EXPECT_FALSE(Physics().Raycast({{0, 0, -5}}, LayerMask::All()));
    // After 1 s the block has fallen about 4.9, so the ray at -4.8 meets the trigger of its child.
    EXPECT_TRUE(Physics().Raycast({{0, -4.8f, -5}}, LayerMask::All()));
    EXPECT_EQ(Physics().LibrarySeconds(), 0);
}

// Takes both sides out of the world from inside the callback, while other contacts of the same
// step may still be waiting to be told.
class Vanisher : public Component {
    void OnContact3D(const Contact3D& contact) override {
        contact.Other.GetObject().SetActive(false);
        GetScene().Destroy(GetObject());
    }
};

TEST_F(Physics3DTest, AContactMayRemoveBothSides) {
    Floor().GetObject().AddComponent<Vanisher>();
    Burst(5, LayerTable::Default);
    EXPECT_TRUE(RunUntil([&] { return !Scene().Find("Floor"); }));
    RunFor(0.2f);
    // At least one shard that met the floor is gone, and the world has to run on without either
    // side.
    EXPECT_LT(Physics().BodyCount(), 5);
}

}  // namespace
