/*
 * Builds small flat worlds from boxes, balls and polygons, lets them run and checks where things
 * rest, when they fall asleep, what they report and what queries find. The fixture's helpers make
 * fixed colliders, and Loose() gives one of them a body so that it moves. They return references
 * or pointers that the tests keep across steps, while Step(), RunFor() and RunUntil() let time
 * pass.
 */
#include <algorithm>

#include "tests/Support/AllocationCounter.h"
#include "tests/engine/Physics/PhysicsTest.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Physics2DTest : public PhysicsTest {
protected:
    /// A thousandth smaller than its cell, like the blocks of a level.
    BoxCollider2D& Box(const Vec2& center, const Vec2& size = Vec2(1), const std::string& name = "") {
        auto& box = Fixed<BoxCollider2D>({center, 0}, name);
        // The gap keeps neighbours in a row from pressing on each other sideways from the start.
        // The floor is made by this too, so its top lies at -0.0005.
        box.Size = size - 0.001f;
        return box;
    }

    BoxCollider2D& Floor() { return Box({0, -0.5f}, {60, 1}, "Floor"); }
    Body2D& Block(const Vec2& center, const Vec2& size = Vec2(1)) { return Loose<Body2D>(Box(center, size, "Block")); }
    Body2D& Ball(const Vec2& center) { return Loose<Body2D>(Fixed<CircleCollider2D>({center, 0}, "Ball")); }

    PolygonCollider2D& Polygon(const Vec2& center, std::vector<Path2D> paths) {
        auto& polygon = Fixed<PolygonCollider2D>({center, 0});
        polygon.SetPaths(std::move(paths));
        return polygon;
    }

    std::vector<Body2D*> Wall(int width, int height) {
        // Filled row by row from the bottom, so block x of row y has the index y * width + x,
        // which tests use to pick one.
        std::vector<Body2D*> blocks;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) blocks.push_back(&Block({x, y + 0.5f}));
        }
        return blocks;
    }

    /// The farthest that any of them gets from where it is now.
    float GreatestStray(const std::vector<Body2D*>& bodies, float seconds) {
        std::vector<Vec3> starts;
        for (const Body2D* body : bodies) starts.push_back(At(*body));
        float stray = 0;
        for (float time = 0; time < seconds; time += FrameSeconds) {
            Step();
            for (std::size_t i = 0; i < bodies.size(); ++i)
                stray = std::max(stray, glm::distance(At(*bodies[i]), starts[i]));
        }
        return stray;
    }
};

TEST_F(Physics2DTest, AWallStandsStillAndSleepsUntilASupportIsTakenOut) {
    BoxCollider2D& floor = Floor();
    const auto wall = Wall(6, 20);
    EXPECT_LT(GreatestStray(wall, 10), 0.01f);
    EXPECT_TRUE(std::ranges::all_of(wall, &Body::IsSleeping));

    // Taken while all blocks sleep: in the second that follows nothing may be allocated, the
    // library's seconds may not grow and the transform of wall[0] may not be written.
    const double librarySeconds = Scene().System<Physics2D>().LibrarySeconds();
    const std::uint64_t revision = wall[0]->GetTransform().Revision();
    const AllocationCounter allocations;
    RunFor(1);
    EXPECT_TRUE(floor.IsTouching(*wall[0]->GetObject().GetComponent<Collider2D>()));
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(Scene().System<Physics2D>().LibrarySeconds(), librarySeconds);
    EXPECT_EQ(wall[0]->GetTransform().Revision(), revision);

    // Index 2 is in the bottom row. Block 8 stood on it and drops from 1.5 to 0.5; block 11, three
    // columns on, keeps its support.
    Scene().Destroy(wall[2]->GetObject());
    RunFor(1);
    EXPECT_NEAR(At(*wall[8]).y, 0.5f, 0.05f);
    EXPECT_NEAR(At(*wall[11]).y, 1.5f, 0.05f);
}

TEST_F(Physics2DTest, ATallWallOfSmallUnevenBricksStopsSwaying) {
    Floor();
    std::vector<Body2D*> bricks;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0, width = 0; x < 8; x += width) {
            // Widths run from 1 to 3 and the last brick of a row takes at most what is left: row 0
            // has 1, 2, 1, 2, 1, 1. Halving makes each row 4 wide and 0.5 high.
            width = std::min(8 - x, 1 + (x * 7 + y * 5) % 3);
            bricks.push_back(&Block(Vec2(x + width / 2.0f, y + 0.5f) / 2.0f, Vec2(width, 1) / 2.0f));
        }
    }
    bricks.back()->Mass = 4;
    EXPECT_LT(GreatestStray(bricks, 3), 0.01f);
    EXPECT_TRUE(std::ranges::all_of(bricks, &Body::IsSleeping));
}

TEST_F(Physics2DTest, RampsBallsAndTurnedBlocksStackWithBoxes) {
    Floor();
    std::vector<Body2D*> bodies = Wall(4, 2);
    const Path2D rampUp{{-0.5f, -0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    const Path2D halfRamp{{-0.5f, 0.5f}, {0.5f, 0.25f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    bodies.push_back(&Loose<Body2D>(Polygon({0, 2.5f}, {rampUp})));
    bodies.push_back(&Loose<Body2D>(Polygon({1, 2.5f}, {halfRamp})));
    bodies.push_back(&Ball({2, 2.5f}));
    bodies.push_back(&Block({3, 3}, {2, 1}));
    // Turned on its side the 2 by 1 block is 2 high, so with its center at 3 it stands on the
    // wall's top at 2.
    bodies.back()->GetTransform().SetEulerAngles({0, 0, 90});

    EXPECT_LT(GreatestStray(bodies, 5), 0.005f);
    EXPECT_TRUE(std::ranges::all_of(bodies, &Body::IsSleeping));
}

TEST_F(Physics2DTest, BallsRollAndBoxesSlideOverSeams) {
    for (int x = -1; x < 24; ++x) Box({x, -0.5f}).Material = Surface(0.5f, 0);
    for (const float speed : {0.3f, 1.0f, 4.0f}) {
        for (const bool isBall : {true, false}) {
            SCOPED_TRACE(testing::Message() << speed << (isBall ? " ball" : " box"));
            Body2D& body = isBall ? Ball({0, 0.9f}) : Block({0, 0.9f});
            body.Material = Surface(isBall ? 0.5f : 0, 0);
            body.AngularDamping = 0;
            RunFor(1);
            body.SetVelocity({speed, 0});
            // Rolling without slipping at radius 0.5, negative because a ball going right turns
            // clockwise: speed 1 needs 2 radians, about 114.6 degrees, a second.
            body.SetAngularVelocity(isBall ? -glm::degrees(speed / 0.5f) : 0);
            float hop = 0;
            for (int frame = 0; frame < 300; ++frame) {
                Step();
                hop = std::max(hop, std::abs(body.Velocity().y));
            }
            EXPECT_NEAR(body.Velocity().x, speed, 0.02f * speed);
            EXPECT_LT(hop, 0.02f);
            body.GetObject().SetActive(false);
        }
    }
}

TEST_F(Physics2DTest, ACollapseIsTheSameAtEveryFrameRateAndOnEveryReplay) {
    std::vector<std::vector<Vec3>> outcomes;
    // 50 comes twice, so that the last run replays the first; the others cover the same two
    // seconds in 60, 120 and 240 frames.
    for (const float rate : {50, 30, 60, 120, 50}) {
        FrameSeconds = 1 / rate;
        Floor();
        auto bodies = Wall(3, 8);
        bodies.push_back(&Ball({-3, 4}));
        bodies.back()->Mass = 5;
        bodies.back()->SetVelocity({12, 0});
        Step(RoundToInt(2 * rate));

        outcomes.emplace_back();
        for (Body2D* body : bodies) {
            // Switched off before it is read, since the pose shown while a body runs may lie
            // between two physics steps and the outcomes are compared exactly.
            body->SetEnabled(false);
            outcomes.back().push_back(At(*body));
        }
        FrameSeconds = Scene::PhysicsStepSeconds;
        Clear();
    }
    // Block 14 is the right one of row 4 and began at x = 2, so this proves that the ball really
    // moved the wall and that the runs do not merely agree on a still one.
    EXPECT_GT(outcomes[0][14].x, 3);
    EXPECT_THAT(outcomes, testing::Each(outcomes[0]));
    EXPECT_EQ(Scene().System<Physics2D>().BodyCount() + Scene().System<Physics2D>().ColliderCount(), 0);
}

TEST_F(Physics2DTest, MotionIsEvenBetweenStepsAndKeepsDepthAndTilt) {
    FrameSeconds = 1.0f / 120;
    Body2D& body = Block({0, 0});
    // Depth 3 and half a turn about y are values that the flat simulation does not own, and they
    // have to outlive its writes of x and y.
    body.GetTransform().SetPosition({0, 0, 3});
    body.GetTransform().SetEulerAngles({0, 180, 0});
    body.SetVelocity({6, 0});
    Step(5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = At(body).x;
        // Writes that leave x and y alone must not put the body back to the pose that is shown.
        body.GetTransform().SetLocalScale(Vec3(1 + frame * 0.01f));
        Step();
        ASSERT_NEAR(At(body).x - before, 6 * FrameSeconds, 1e-4f);
    }
    EXPECT_EQ(At(body).z, 3);
    EXPECT_NEAR(body.GetTransform().EulerAngles().y, 180, 0.01f);
}

TEST_F(Physics2DTest, TheTransformIsTheTruth) {
    BoxCollider2D& shelf = Box({0, 2.5f});
    Floor();
    Body2D& body = Block({0, 3.5f});
    ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }));

    shelf.GetTransform().SetPosition({5, 2.5f, 0});
    RunFor(2);
    EXPECT_NEAR(At(body).y, 0.5f, 0.01f);

    shelf.GetTransform().SetLocalScale({1, 3, 1});
    body.GetTransform().SetPosition({5, 6, 0});
    RunFor(2);
    EXPECT_LT(glm::distance(At(body), Vec3(5, 4.5f, 0)), 0.01f);

    // The velocity waits while the object is off. After 0.4 s back in the world the body is at
    // about 4.5 + 2 - 0.78 = 5.7.
    body.SetVelocity({0, 5});
    body.GetObject().SetActive(false);
    RunFor(1);
    body.GetObject().SetActive(true);
    EXPECT_EQ(body.Velocity(), Vec2(0, 5));
    RunFor(0.4f);
    EXPECT_GT(At(body).y, 5.5f);

    // Without its body the collider stays in mid-air, and carries others.
    Scene().Destroy(body);
    Body2D& rider = Block({5, 8});
    RunFor(2);
    EXPECT_GT(At(rider).y, 6.5f);
}

TEST_F(Physics2DTest, ABodyThatIsBrakedEveryFrameStillFallsAsleep) {
    Floor();
    Body2D& ball = Ball({0, 0.5f});
    ball.SetVelocity({1, 0});
    EXPECT_TRUE(RunUntil(
        [&] {
            // Writes a velocity in each frame, even once the ball has almost stopped, and such a
            // write may not keep it awake for good.
            ball.SetVelocity(ball.Velocity() * Vec2(0.9f, 1));
            return ball.IsSleeping();
        },
        5));
    ball.SetVelocity(ball.Velocity());
    EXPECT_TRUE(ball.IsSleeping());
}

TEST_F(Physics2DTest, SettingsFromASceneFileTakeEffect) {
    Scene().Assets().AddFile("PhysicsMaterials.yaml", "Rubber: { Bounciness: 0.8 }");
    LoadText(R"(
layers: [Ghosts]
children:
  - { PhysicsSettings: { Ignore: [{ Layers: Ghosts, With: Default }] } }
  - { position: [0, -0.5], BoxCollider2D: { Size: [60, 1] } }
  - { name: Ghost, layer: Ghosts, position: [-9, 1], CircleCollider2D: {}, Body2D: {} }
  - { name: Rubber, position: [-7, 5.4], CircleCollider2D: {}, Body2D: { Material: Rubber } }
  - { name: Rail, position: [-5, 9], CircleCollider2D: {}, Body2D: { MoveAllowance: [1, 0], Velocity: [2, 2], LinearDamping: 2 } }
  - { name: Upright, position: [0, 1], rotation: [0, 0, 20], BoxCollider2D: {}, Body2D: { RotationAllowance: 0 } }
  - { name: SeeSaw, position: [9, 1], BoxCollider2D: { Size: [6, 0.2] }, Body2D: { MoveAllowance: 0 } }
  - { position: [7, 1.6], BoxCollider2D: {}, Body2D: { Mass: 5 } }
  - { position: [11, 1.6], BoxCollider2D: {}, Body2D: { Mass: 1 } }
  - name: Table
    position: [20, 3]
    Body2D: {}
    children: [{ position: [-1, -1], BoxCollider2D: {} }, { position: [1, -1], BoxCollider2D: {} }]
)");
    // Rubber falls 4.9 in 1 s and leaves the floor at 0.8 of its speed, so it is at the top of its
    // bounce, 0.5 + 4.9 * 0.64 = 3.64, after 1.8 s.
    RunFor(1.8f);
    const auto pose = [&](const char* name) -> Transform& { return ObjectAt(name).GetTransform(); };
    EXPECT_LT(pose("Ghost").Position().y, -5);
    EXPECT_NEAR(pose("Rubber").Position().y, 0.5f + 4.9f * 0.8f * 0.8f, 0.1f);
    // Damping 2 makes the way 2 / 2 * (1 - e^-3.6) = 0.97 along x; gravity and the y velocity have
    // no effect on the locked axis.
    EXPECT_LT(glm::distance(pose("Rail").Position(), Vec3(-4.03f, 9, 0)), 0.02f);
    EXPECT_NEAR(pose("Upright").EulerAngles().z, 20, 0.01f);
    EXPECT_LT(glm::distance(pose("SeeSaw").Position(), Vec3(9, 1, 0)), 0.01f);
    // The heavier box is on the left, so the left end drops to the floor, 1 below the pivot: 3 *
    // sin(a) + 0.1 * cos(a) = 1 gives a = 17.5.
    EXPECT_NEAR(pose("SeeSaw").EulerAngles().z, 17.5f, 1);
    EXPECT_NEAR(pose("Table").Position().y, 1.5f, 0.01f);
}

TEST_F(Physics2DTest, ContactsAreToldOnceToBothAndTriggersOnlyAnswerQueries) {
    BoxCollider2D& floor = Floor();
    auto& floorLog = floor.GetObject().AddComponent<ContactLog>();
    BoxCollider2D& high = Box({0, 2});
    high.IsTrigger = true;
    BoxCollider2D& block = Box({0, 4}, Vec2(1), "Block");
    Body2D& body = Loose<Body2D>(block);
    auto& blockLog = block.GetObject().AddComponent<ContactLog>();

    EXPECT_TRUE(RunUntil([&] { return block.IsTouching(high); }));
    EXPECT_FALSE(block.IsTouching(floor));
    // Passing through the trigger is seen by IsTouching() but not told as a contact.
    EXPECT_THAT(blockLog.Met, IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }));
    EXPECT_THAT(blockLog.Met, ElementsAre("Floor"));
    EXPECT_THAT(floorLog.Met, ElementsAre("Block"));
    EXPECT_FALSE(block.IsTouching(high));

    // From 0.7 to 1.7 the trigger now overlaps the sleeping block, whose top is at 1. The query
    // has to see that without a step.
    high.GetTransform().SetPosition({0, 1.2f, 0});
    EXPECT_TRUE(block.IsTouching(high));
    Scene().Destroy(body);
    Step(2);
    EXPECT_TRUE(block.IsTouching(floor));
    floor.SetEnabled(false);
    EXPECT_FALSE(block.IsTouching(floor));
}

TEST_F(Physics2DTest, ABounceWithinOneLongFrameCountsAsTouching) {
    FrameSeconds = 0.1f;
    BoxCollider2D& floor = Floor();
    auto& ball = Fixed<CircleCollider2D>({0, 0.7f, 0});
    ball.Material = Surface(0, 1);
    Loose<Body2D>(ball).SetVelocity({0, -10});
    // The gap is 0.7 - 0.5 = 0.2, so at 10 a second the ball hits after 0.02 s and is well off the
    // floor when the frame of 0.1 s ends.
    Step();
    EXPECT_TRUE(ball.IsTouching(floor));
    Step();
    EXPECT_FALSE(ball.IsTouching(floor));
}

TEST_F(Physics2DTest, PolygonsMayBeConcaveAndHaveHoles) {
    const Path2D cup{{-3, -3}, {3, -3}, {3, 3}, {2, 3}, {0, 1}, {-2, 3}, {-3, 3}};
    const Path2D hole{{-1, -2}, {1, -2}, {1, 0}, {-1, 0}};
    PolygonCollider2D& polygon = Polygon({10, 0}, {cup, hole});
    // The four points lie in the right arm, in the bridge between notch and hole, in the notch and
    // in the hole.
    EXPECT_TRUE(polygon.Contains({12, 0}));
    EXPECT_TRUE(polygon.Contains({10, 0.5f}));
    EXPECT_FALSE(polygon.Contains({10, 2}));
    EXPECT_FALSE(polygon.Contains({10, -1}));

    const Physics2D& physics = Scene().System<Physics2D>();
    EXPECT_THAT(physics.OverlapCircle({10, -1}, 0.9f, LayerMask::All()), IsEmpty());
    EXPECT_THAT(physics.OverlapCircle({10, -1}, 1.1f, LayerMask::All()), ElementsAre(&polygon));
    EXPECT_THAT(physics.OverlapCircle({10, -1}, 1.1f, LayerMask::Of(5)), IsEmpty());

    Body2D& inCup = Ball({10.3f, 4});
    Body2D& inHole = Ball({10, -1});
    RunFor(4);
    // The notch has 45 degree sides that meet at y = 1, so a ball of radius 0.5 rests 0.5 *
    // sqrt(2) = 0.707 above that. The other lies on the hole's bottom at -2.
    EXPECT_LT(glm::distance(At(inCup), Vec3(10, 1.707f, 0)), 0.01f);
    EXPECT_NEAR(At(inHole).y, -1.5f, 0.01f);
}

TEST_F(Physics2DTest, NonsenseLeavesTheRestOfTheWorldWorking) {
    BoxCollider2D& floor = Floor();
    Body2D& witness = Block({-20, 2});
    for (const float value : {0.0f, -1.0f, 1e-7f, 1e30f, Infinity, std::nanf("")}) {
        Block({0, 2}).GetTransform().SetLocalScale(Vec3(value));
        Block({2, 2}).GetTransform().SetPosition(Vec3(value));
        Block({4, 2}).Mass = value;
        Block({6, 2}).SetVelocity(Vec2(value));
        Block({8, 2}).Material = Surface(value, value);
        Ball({10, 2}).GetTransform().SetLocalScale(Vec3(value));
        Loose<Body2D>(Polygon({12, 2}, {{{0, 0}, {1, 0}, {1, value}}, {}, {{0, 0}}}));
    }
    for (int i = 0; i < 40; ++i) {
        // Random paths that may cross themselves. Their size grows with i * i from 0, where all
        // points fall together, to about 0.3 at i = 39.
        Path2D scribble(3 + i);
        for (Vec2& point : scribble)
            point = Vec2(Device().Random().Value(), Device().Random().Value()) * (0.0002f * i * i);
        Loose<Body2D>(Polygon({14 + i * 0.4f, 1}, {scribble}));
    }
    RunFor(1);
    EXPECT_NEAR(At(witness).y, 0.5f, 0.01f);
    EXPECT_THAT(Scene().System<Physics2D>().OverlapCircle({-25, 0}, 1, LayerMask::All()), ElementsAre(&floor));
}

TEST_F(Physics2DTest, AnOverlapQueryFindsWhatTestingEveryRunningColliderFindsInTheSameOrder) {
    Random& random = Device().Random();
    std::vector<Collider2D*> all{&Floor()};
    const auto anywhere = [&](float reach) { return Vec2(random.Range(-reach, reach), random.Range(-reach, reach)); };
    for (int i = 0; i < 60; ++i) {
        const Vec2 center = anywhere(8);
        Collider2D* collider = nullptr;
        if (i % 3 == 0) collider = &Box(center, Vec2(random.Range(0.1f, 3.0f)));
        if (i % 3 == 1) collider = &Fixed<CircleCollider2D>({center, 0});
        if (i % 3 == 2) collider = &Polygon(center, {{{0, 0}, {2, 0}, {0, 1}}});
        collider->IsTrigger = i % 5 == 0;
        collider->GetObject().SetLayer(i % 4);
        if (i % 7 == 0) Loose<Body2D>(*collider);
        all.push_back(collider);
    }
    std::vector<Collider2D*> running;  ///< In the order in which they began to run.
    // Drops stopped colliders first, so that one which runs again goes to the end. It has to be
    // called after each single change: two that started between calls would be added in the order
    // of all, not in the order of their start.
    const auto note = [&] {
        std::erase_if(running, [](Collider2D* collider) { return !collider->IsRunning(); });
        for (Collider2D* collider : all) {
            if (collider->IsRunning() && std::ranges::find(running, collider) == running.end())
                running.push_back(collider);
        }
    };
    note();

    for (int round = 0; round < 40 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int change = 0; change < 8; ++change) {
            Collider2D& collider = *all[random.Range(0, static_cast<int>(all.size()))];
            Transform& transform = collider.GetTransform();
            // The upper bound is exclusive: 0 to 6, where 6 takes the default. Scales may come out
            // as 0, 0.5 or 1.
            switch (random.Range(0, 7)) {
                case 0: transform.SetPosition({anywhere(8), 0}); break;
                case 1: transform.SetEulerAngles({0, 0, random.Range(0.0f, 360.0f)}); break;
                case 2: transform.SetLocalScale(Vec3(random.Range(0, 3) * 0.5f)); break;
                case 3: collider.Offset = anywhere(1); break;
                case 4: collider.SetEnabled(!collider.IsEnabled()); break;
                case 5:
                    if (auto* body = collider.GetObject().GetComponent<Body2D>()) body->SetEnabled(!body->IsEnabled());
                    break;
                default: collider.GetObject().SetActive(!collider.GetObject().IsActiveSelf()); break;
            }
            if (auto* circle = dynamic_cast<CircleCollider2D*>(&collider)) circle->Radius = random.Range(0.0f, 2.0f);
            note();
        }
        // Three rounds in four query without a step, so pending changes have to show in the
        // answers.
        if (round % 4 == 0) Step();

        for (int probe = 0; probe < 10; ++probe) {
            // Probe 0 has no valid center and probe 1 reaches everything; the even ones ask for
            // one layer only, 0 or 2.
            const Vec2 center = probe == 0 ? Vec2(std::nanf("")) : anywhere(10);
            const float radius = probe == 1 ? 1e6f : random.Range(0.0f, 2.0f);
            const LayerMask layers = probe % 2 ? LayerMask::All() : LayerMask::Of(probe % 4);
            std::vector<Collider2D*> expected;
            // The slow answer that serves as the truth; as running is in starting order, the
            // comparison below checks the order too.
            for (Collider2D* collider : running) {
                if (layers.Contains(collider->GetObject().Layer()) && collider->Overlaps(center, radius))
                    expected.push_back(collider);
            }
            EXPECT_EQ(Scene().System<Physics2D>().OverlapCircle(center, radius, layers), expected);
        }
    }
}

}  // namespace
