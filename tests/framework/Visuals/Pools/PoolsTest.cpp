/*
 * Loads small scenes with audio, particle, sprite and mesh pools and checks who gets which object,
 * where it is placed and when it comes back. The fixture wraps a test's objects in a scene with
 * globals, a camera and a distant object, and steps once so that the pools are filled. Tests then
 * take and return entries, let time pass, and look at the children of the pool, the collected
 * warnings and the errors. Audio and particle pools have a fixed size and warn when empty, whereas
 * the sprite stock makes more.
 */
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "framework/Components.h"
#include "framework/Visuals/Pools/AudioPool.h"
#include "framework/Visuals/Pools/ParticlePool.h"
#include "framework/Visuals/Pools/PoolTemplate.h"
#include "framework/Visuals/Pools/SpriteMesh.h"
#include "framework/Visuals/Pools/SpriteStock.h"
#include "framework/Visuals/Sprites/AnySprite.h"
#include "tests/Support/SceneTest.h"

using namespace Corvand::Visuals;
using Engine::AudioSource;
using Engine::ParticleSystem;
using Engine::Transform;
using Engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PoolsTest : public Testing::SceneTest {
protected:
    PoolsTest() : SceneTest("crushing_game") { Corvand::RegisterComponents(Scene().Components()); }

    // The text must contain an object named Pool at the top level that carries a component of the
    // requested type, since that is what is returned.
    template <class Pool>
    Pool& Load(const std::string& children) {
        LoadText(R"(
children:
  - { tag: Globals, Globals: {}, children: [{ PlatformGlobals: {} }] }
  - { tag: MainCamera, Camera: {}, PureCamera: {} }
  - { name: Elsewhere, position: [10, 0, 0] })" +
                 children);
        Step();
        return ComponentAt<Pool>("Pool");
    }

    Transform* Elsewhere() { return &ObjectAt("Elsewhere").GetTransform(); }

    // Looks at direct children only and keeps their order in the hierarchy, which is not the order
    // in which they were taken.
    std::vector<std::string> ActiveChildrenOf(std::string_view path) {
        std::vector<std::string> names;
        for (const Transform& child : ObjectAt(path).GetTransform().Children()) {
            if (child.GetObject().IsActive()) names.push_back(child.GetObject().Name());
        }
        return names;
    }

    // The whole text has to match, so the kind of pool named in the message is checked too.
    static auto ThrowsText(const char* text) { return testing::ThrowsMessage<Engine::Error>(testing::StrEq(text)); }
};

TEST_F(PoolsTest, AnAudioPoolRoundsItsSizeUpAndTakesTheTemplatesInTurn) {
    auto& pool = Load<AudioPool>(R"(
  - { name: A, AudioSource: { Clip: Hit1 } }
  - { name: B, AudioSource: { Clip: Hit2 } }
  - { name: C, AudioSource: { Clip: Hit3 } }
  - { name: Pool, AudioPool: { SourceAx: /A, MoreSourceAxs: [/B, /C], Number: 3 } })");
    // The size goes up to the next whole round of templates even if it is one already: 3 with
    // three templates makes 6.
    EXPECT_EQ(pool.Number, 6);
    EXPECT_THAT(ActiveChildrenOf("Pool"), IsEmpty());
    for (int i = 0; i < 4; ++i) pool.PlayAx(nullptr);
    // The entries are A, B, C, A (1), B (1), C (1), and the four plays take them from the end: C
    // (1), B (1), A (1), C.
    EXPECT_THAT(ActiveChildrenOf("Pool"), ElementsAre("C", "A (1)", "B (1)", "C (1)"));

    pool.DestroyPooling();
    Step();
    // One child for each template is left; the extra copies are gone.
    EXPECT_EQ(pool.GetTransform().Children().size(), 3);
}

TEST_F(PoolsTest, ASoundBecomesFreeWhenItHasFinishedAndTheLatestFreeIsTakenFirst) {
    auto& pool = Load<AudioPool>(R"(
  - { name: Long, AudioSource: { Clip: Crush } }
  - { name: Short, AudioSource: { Clip: Hit1 } }
  - { name: Pool, AudioPool: { MoreSourceAxs: [/Long, /Short] } }
  - { name: Empty, AudioPool: {} })");
    // There are two entries, so the third play finds none and is skipped with a warning.
    for (int i = 0; i < 3; ++i) pool.PlayAx(Elsewhere());
    ComponentAt<AudioPool>("Empty").PlayAx(nullptr);
    // A played sound waits for reuse from the start and does not count as used, as nobody is
    // expected to hand it back.
    EXPECT_THAT(Warnings, ElementsAre("There is no free audio:Pool, reused:2, used:0",
                                      "There is no free audio:Empty, reused:0, used:0"));
    auto& playing = ComponentAt<AudioSource>("Pool/Long");
    // For the same reason it cannot be deleted by hand, and the refused call must not stop it
    // either.
    EXPECT_THAT([&] { pool.DeleteAx(&playing, true, false); }, ThrowsText("This audio is not allocated here!"));
    EXPECT_TRUE(playing.IsPlaying());

    RunFor(0.25f);
    // By now the short clip has ended and its object is switched off, while the long one still
    // plays.
    EXPECT_THAT(ActiveChildrenOf("Pool"), ElementsAre("Long"));
    RunFor(0.5f);
    EXPECT_THAT(ActiveChildrenOf("Pool"), IsEmpty());
    pool.PlayAx(nullptr);
    // Long was freed last, so it is the one taken.
    EXPECT_THAT(ActiveChildrenOf("Pool"), ElementsAre("Long"));
}

// The burst leaves at once and its particles live 0.5 s, so a system that has just started is
// still alive after a few frames and finished after one second.
constexpr auto Sparks = R"(
  - { name: Spark, ParticleSystem: { Duration: 0.1, Lifetime: 0.5, Bursts: [{ Count: 5 }] } }
  - { name: Pool, ParticlePool: { SourcePx: /Spark, Number: 2, Offset: [0, 1, 0] } }
  - { name: Empty, ParticlePool: { Number: 2 } })";

TEST_F(PoolsTest, AParticlePoolPlacesWhatItHandsOut) {
    auto& pool = Load<ParticlePool>(Sparks);
    ParticleSystem* first = pool.NewPx(Elsewhere(), {1, 0, 0}, 2, Engine::FromEuler({0, 0, 30}));
    EXPECT_EQ(first->GetObject().Path(), "Elsewhere/Spark");
    // The parent's 10, the requested 1 and the pool's own offset of one unit upwards add up to
    // (11, 1, 0).
    EXPECT_EQ(first->GetTransform().Position(), Vec3(11, 1, 0));
    EXPECT_EQ(first->GetTransform().LocalScale(), Vec3(2));
    EXPECT_NEAR(first->GetTransform().EulerAngles().z, 30, 1e-3f);

    ParticleSystem* second = pool.NewPx({3, 0, 0}, Vec3(0), {});
    // Without a parent the entry stays below the pool, and the pool's offset is still added to the
    // position.
    EXPECT_EQ(second->GetObject().Path(), "Pool/Spark (1)");
    EXPECT_EQ(second->GetTransform().Position(), Vec3(3, 1, 0));
    EXPECT_EQ(second->GetTransform().LocalScale(), Vec3(1));

    auto& empty = ComponentAt<ParticlePool>("Empty");
    // Both entries are handed out and count as used until DeletePx returns them, so this request
    // gets null.
    EXPECT_FALSE(pool.NewPx({}, {}, {}));
    empty.FlashPx({}, {}, {});
    EXPECT_THAT(Warnings, ElementsAre("There is no free particle:Pool, reused:0, used:2",
                                      "There is no free particle:Empty, reused:0, used:0"));
    // The system belongs to the other pool, and a pool refuses what it has not handed out itself.
    EXPECT_THAT([&] { empty.DeletePx(first, true, false); }, ThrowsText("This particle is not allocated here!"));

    Step(2);
    pool.DeletePx(first, true, true);
    Step(2);
    // Returning a system does not move it at once: it stays under its parent while its particles
    // fade and goes back to the pool when they are gone.
    EXPECT_EQ(first->GetTransform().Parent(), Elsewhere());
    RunFor(1);
    EXPECT_EQ(first->GetObject().Path(), "Pool/Spark");

    pool.DestroyPooling();
    // The template was itself one of the entries and survives, whereas the copy is destroyed
    // although it was still in use.
    EXPECT_THAT(ActiveChildrenOf("Pool"), ElementsAre("Spark"));
}

TEST_F(PoolsTest, AFlashOutlivesItsParentAndIsThenParkedForReuse) {
    auto& pool = Load<ParticlePool>(Sparks);
    // Counted before the flash: if the total is down by exactly one at the end, Elsewhere is the
    // only object lost and none was added.
    const std::size_t objects = Scene().ObjectCount();
    auto& spark = ComponentAt<ParticleSystem>("Pool/Spark");
    pool.FlashPx(Elsewhere(), {}, 1, {});
    Scene().Destroy(*Elsewhere());
    for (int round = 0; round < 3; ++round) {
        Step(5);
        EXPECT_EQ(spark.Particles().size(), 5);
        // The position is the one Elsewhere had, 10 along x, plus the pool's offset. The later
        // flashes name that point directly and so land on the same spot.
        EXPECT_EQ(spark.GetTransform().Position(), Vec3(10, 1, 0));
        RunFor(1);
        EXPECT_EQ(spark.GetTransform().Position(), ParticlePool::notUsedPosition);
        pool.FlashPx({10, 0, 0}, {}, {});
    }
    EXPECT_EQ(Scene().ObjectCount(), objects - 1);
}

// The particle is born at the start and dies at about 0.5 s, so the roots are counted shortly
// before and after that. Watcher follows the system of another object, and it is Watcher that
// goes, not the object it watches.
TEST_F(PoolsTest, AFinishedSystemDestroysItsObjectOnlyWhenAskedTo) {
    LoadText(R"(
children:
  - { name: Goes, ParticleSystem: &p { Duration: 0.1, Lifetime: 0.5, Bursts: [{ Count: 1 }] }, ParticleSystemAutoDestroy: { IsAutoDestroying: true } }
  - { name: Watcher, ParticleSystemAutoDestroy: { IsAutoDestroying: true, Particle: /Stays } }
  - { name: Stays, ParticleSystem: *p, ParticleSystemAutoDestroy: {} }
)");
    RunFor(0.4f);
    EXPECT_EQ(Scene().Roots().size(), 3);
    RunFor(0.3f);
    EXPECT_EQ(Scene().Roots().size(), 1);
    EXPECT_TRUE(Scene().Find("Stays"));
}

TEST_F(PoolsTest, AStockGrowsOnDemandAndReusesWhatIsPushedBack) {
    auto& stock = Load<SpriteStock>(R"(
  - { name: Coin, position: [1, 2, 3], scale: 2, PureSprite: {}, ParticleSystem: { EmissionRate: 100 } }
  - { name: Pool, SpriteStock: { StockSource: /Coin, InitialStockCount: 1 } }
  - { name: Empty, SpriteStock: {} })");
    // This refers to the live list of children, so the sizes read from it further down follow the
    // stock.
    const Engine::TransformList& stocked = ObjectAt("Pool/stock").GetTransform().Children();
    EXPECT_EQ(stocked.size(), 1);
    EXPECT_THAT(ActiveChildrenOf("Pool/stock"), IsEmpty());
    // The source is switched off and stays where it was; the stock is filled with copies of it.
    EXPECT_FALSE(ObjectAt("Coin").IsActive());
    EXPECT_FALSE(ComponentAt<SpriteStock>("Empty").PopStock(nullptr));

    AnySprite* first = stock.PopStock(Elsewhere());
    EXPECT_EQ(first->GetTransform().Position(), Vec3(10, 0, 0));
    stock.IsResetingTransform = false;
    // The single stocked sprite is already out, so this one has to be made on demand.
    AnySprite* second = stock.PopStock(Elsewhere());
    // Without the reset the source's local pose is kept: (1, 2, 3) below a parent at (10, 0, 0),
    // with scale 2.
    EXPECT_EQ(second->GetTransform().Position(), Vec3(11, 2, 3));
    EXPECT_EQ(second->GetTransform().LocalScale(), Vec3(2));
    EXPECT_EQ(ActiveChildrenOf("Elsewhere").size(), 2);

    Step(5);
    const auto& particles = *first->GetObject().GetComponent<ParticleSystem>();
    EXPECT_TRUE(particles.IsAlive());
    stock.PushStock(first);
    // Pushing back also clears running particles, which would otherwise show up when the sprite is
    // used again.
    EXPECT_FALSE(particles.IsAlive());
    EXPECT_EQ(stock.PopStock(nullptr), first);

    stock.EnlargeStock(3);
    // The argument is the size to reach and not a number to add, so asking for 2 after 3 changes
    // nothing.
    stock.EnlargeStock(2);
    EXPECT_EQ(stocked.size(), 3);
    stock.FlushStock();
    EXPECT_EQ(stocked.size(), 0);
}

// A copy of such a template would contain a copy of the pool as well. The first two pools sit on
// the template object itself and the third on a child of it.
TEST_F(PoolsTest, APoolThatIsPartOfItsOwnTemplateIsRefused) {
    Load<SpriteStock>(R"(
  - { name: Pool, PureSprite: {}, SpriteStock: { StockSource: /Pool, InitialStockCount: 1 } }
  - { name: Sparks, ParticleSystem: {}, ParticlePool: { SourcePx: /Sparks, Number: 40 } }
  - { name: Sound, AudioSource: {}, children: [{ AudioPool: { SourceAx: /Sound, Number: 40 } }] })");
    const auto refusal = testing::HasSubstr("is part of its own template");
    EXPECT_THAT(TakeErrors(), ElementsAre(refusal, refusal, refusal));
}

// 2147483647 is the largest int, so rounding up to whole rounds of templates must come after the
// cap or it would overflow.
TEST_F(PoolsTest, ACountBeyondWhatAPoolCanHoldIsCappedAndReported) {
    Load<SpriteStock>(R"(
  - { name: Coin, PureSprite: {} }
  - { name: Pool, SpriteStock: { StockSource: /Coin, InitialStockCount: 2000000000 } }
  - { name: Sparks, ParticleSystem: {} }
  - { name: Flashes, ParticlePool: { SourcePx: /Sparks, Number: 2147483647 } }
  - { name: Sounds, children: [{ name: A, AudioSource: {} }, { name: B, AudioSource: {} }] }
  - { name: Knocks, AudioPool: { SourceAx: /Sounds/A, MoreSourceAxs: [/Sounds/B], Number: 2147483647 } })");
    EXPECT_EQ(ObjectAt("Pool/stock").GetTransform().Children().size(), MaxPoolSize);
    EXPECT_EQ(ComponentAt<ParticlePool>("Flashes").Number, MaxPoolSize);
    // Rounding up to whole rounds of the templates goes on from the cap.
    EXPECT_EQ(ComponentAt<AudioPool>("Knocks").Number, MaxPoolSize + 2);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::EndsWith("a stock of 2000000000 is more than a pool can hold; it makes 10000"),
                            testing::EndsWith("Number 2147483647 is more than a pool can hold; it makes 10000"),
                            testing::EndsWith("Number 2147483647 is more than a pool can hold; it makes 10000")));
}

TEST_F(PoolsTest, ASpriteBecomesAMesh) {
    auto& maker = Load<SpriteMesh>(R"(
  - { name: Pool, SpriteMesh: {}, children: [{ name: Card, active: false, SpriteRenderer: {}, PureSprite: {} }] })");
    // Card has no sprite yet, and without one there is no mesh to make.
    EXPECT_FALSE(maker.RefreshMesh());

    const auto texture = std::make_shared<Engine::Texture>(200, 100);
    // The sprite is the right half of the texture's width and 50 of its 100 rows, with the pivot
    // in a corner.
    ComponentAt<AnySprite>("Pool/Card")
        .SetSprite(std::make_shared<Engine::Sprite>(texture, Engine::Rect{100, 0, 100, 50}, Engine::Vec2(0)));
    const auto mesh = maker.RefreshMesh();
    EXPECT_EQ(mesh->Name(), "Card-mesh");
    // At 100 pixels per unit, 100 by 50 pixels are 1 by 0.5 units, beginning at the pivot. The
    // texture coordinates run from 100 / 200 = 0.5 to 1 across and from 0 to 50 / 100 = 0.5
    // upwards.
    EXPECT_EQ(mesh->Bounds(), Engine::Bounds::FromMinMax({}, {1, 0.5f, 0}));
    EXPECT_THAT(mesh->UVs(), testing::IsSupersetOf({Engine::Vec2(0.5f, 0), Engine::Vec2(1, 0.5f)}));
    EXPECT_EQ(mesh->Triangles().size(), 6);
    // Unless HasFilter is set, the mesh is just returned and the object gets no new components.
    EXPECT_FALSE(maker.GetObject().GetComponent<Engine::MeshFilter>());

    maker.HasFilter = true;
    const auto shown = maker.RefreshMesh();
    EXPECT_EQ(ComponentAt<Engine::MeshFilter>("Pool").Mesh, shown);
    EXPECT_TRUE(maker.GetObject().GetComponent<Engine::MeshRenderer>());
}

}  // namespace
