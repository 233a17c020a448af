/*
 * Lets seeded random input loose on two games and checks that they stay sound, that a run repeats
 * exactly and that looping through the levels leaves no resources behind. The fixture makes a
 * fresh game and monkey for a run and hangs its checks or its recording on the monkey's
 * AfterFrame; a check that throws ends the run. The leak test plays without a monkey and compares
 * counts taken after whole loops.
 */
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Physics3D.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Rendering/Texture.h"
#include "engine/Text/TextMesh.h"
#include "tests/Robustness/Games.h"
#include "tests/Robustness/Monkey.h"
#include "tests/Support/Drawing.h"
#include "tests/Support/LogCapture.h"

namespace Testing {
namespace {

using namespace Engine;

template <class Visit>
void ForEachActiveObject(Scene& scene, const Visit& visit) {
    for (const Transform& root : scene.Roots()) {
        if (root.GetObject().IsActive()) root.GetObject().ForEachInTree(Search::ActiveOnly, visit);
    }
}

void CheckPosesAreFinite(Scene& scene) {
    ForEachActiveObject(scene, [](const SceneObject& object) {
        const Transform& pose = object.GetTransform();
        if (!IsFinite(pose.LocalPosition()) || !IsFinite(pose.LocalScale()) || !std::isfinite(pose.LocalRotation().w)) {
            throw Error(object.Path() + " has a pose that is not finite");
        }
    });
}

/// Of every active object's identity, pose and text, bit for bit, and of the random generator.
std::size_t Fingerprint(Stage& stage) {
    std::string state;
    // Raw bytes go in, so 0.0 and -0.0 count as different. A type with padding must not be passed,
    // since its padding bytes may differ between equal values.
    const auto add = [&](const auto& value) { state.append(reinterpret_cast<const char*>(&value), sizeof value); };
    // Drawing from a copy leaves the game's own generator where it was, so that taking a
    // fingerprint does not change the run.
    add(Random(stage.Device().Random()).NextBits());
    add(stage.Scene().ObjectCount());
    ForEachActiveObject(stage.Scene(), [&](const SceneObject& object) {
        add(object.InstanceId());
        add(object.GetTransform().LocalPosition());
        add(object.GetTransform().LocalRotation());
        add(object.GetTransform().LocalScale());
        if (const auto* text = object.GetComponent<TextMesh>()) state += text->Text();
    });
    // std::hash promises equal results within one execution of the program, so compare
    // fingerprints from the same process and do not store them.
    return std::hash<std::string>()(state);
}

std::map<std::string, std::size_t> CountResources(Scene& scene, const Graphics& graphics) {
    std::size_t components = 0;
    for (const SceneObject* object : scene.AllObjects()) components += object->Components().size();
    return {{"objects", scene.ObjectCount()},
            {"components", components},
            {"meshes", Mesh::LiveCount()},
            {"textures", Texture::LiveCount()},
            {"bodies", scene.System<Physics2D>().BodyCount() + scene.System<Physics3D>().BodyCount()},
            {"colliders", scene.System<Physics2D>().ColliderCount() + scene.System<Physics3D>().ColliderCount()},
            {"GL objects", graphics.LiveObjectCount()}};
}

template <class Game>
class PlayTest : public testing::Test, public LogCapture {
protected:
    void SurviveMonkey(int seed, std::set<std::string>& places) {
        Game game;
        // Declared before the monkey, so that the graphics it is given outlive it.
        std::optional<Drawing> drawing;
        Monkey monkey(game, seed);
        game.Begin(seed);
        if (seed % 6 == 0) monkey.Graphics = &drawing.emplace().Graphics();
        monkey.Playthings = [&] { return game.Playthings(); };
        monkey.AfterFrame = [&] {
            CheckPosesAreFinite(game.Scene());
            game.CheckSoundness();
            game.NotePlaces(places);
        };
        monkey.Play(2000);
        monkey.Leave();

        // The game that the monkey has left, not a fresh one, must still reach the selector and
        // play a level.
        game.FrameSeconds = 1.0f / 30;
        game.GoToSelector();
        game.PlayFirstLevel();
    }

    /// One for each frame.
    std::vector<std::size_t> FingerprintsOfRun(int seed) {
        std::vector<std::size_t> fingerprints;
        Game game;
        Monkey monkey(game, seed);
        game.Begin(seed);
        monkey.Playthings = [&] { return game.Playthings(); };
        monkey.AfterFrame = [&] { fingerprints.push_back(Fingerprint(game)); };
        monkey.Play(1500);
        return fingerprints;
    }
};

using Games = testing::Types<CrushingGame, BallGame>;
TYPED_TEST_SUITE(PlayTest, Games);

TYPED_TEST(PlayTest, AMonkeyBreaksNothingAndLeavesTheGamePlayable) {
    // MONKEY_SEEDS=100-400 hunts further afield, or starts at a run that failed.
    int first = 1;
    int last = 6;
    // Both numbers are needed: "7-7" repeats seed 7, while "7" alone gives sscanf one number and
    // fails here.
    if (const char* range = std::getenv("MONKEY_SEEDS")) {
        ASSERT_EQ(std::sscanf(range, "%d-%d", &first, &last), 2);
    }

    std::set<std::string> unreached = TypeParam::PlacesToReach();
    // Any change to the game sends the monkeys down other paths, so spare ones follow until every place has had a
    // visit.
    constexpr int Spares = 30;
    // The bound is worked out anew before each round. With seeds 1 to 6, seed 7 runs if a place is
    // still unreached, and so on up to 36 at most.
    for (int seed = first; seed <= last + (unreached.empty() ? 0 : Spares); ++seed) {
        fmt::print(stderr, "Seed {}\n", seed);  // Not a trace, which a crash would take with it.
        std::set<std::string> places;
        EXPECT_NO_THROW(this->SurviveMonkey(seed, places));
        // Taken for each seed, so that errors are reported with their own seed and not again when
        // the fixture goes.
        EXPECT_THAT(this->TakeErrors(), testing::IsEmpty());
        EXPECT_THAT(std::exchange(this->Warnings, {}), testing::IsEmpty());
        for (const std::string& place : places) unreached.erase(place);
    }
    EXPECT_THAT(unreached, testing::IsEmpty());
}

TYPED_TEST(PlayTest, TwinRunsAreAlikeAtEveryFrame) {
    const std::vector<std::size_t> first = this->FingerprintsOfRun(8);
    // A stranger in between leaves the heap, and anything that wrongly outlives a scene, in another state.
    const std::vector<std::size_t> stranger = this->FingerprintsOfRun(9);
    const std::vector<std::size_t> twin = this->FingerprintsOfRun(8);

    // mismatch stops at the end of the shorter run, so runs that differ just in length part at
    // that length.
    EXPECT_TRUE(first == twin) << "They part at frame " << std::ranges::mismatch(first, twin).in1 - first.begin();
    // Guards against a fingerprint that is blind to what happens, which would make the twins alike
    // too.
    EXPECT_NE(first.back(), stranger.back());
}

TYPED_TEST(PlayTest, LoopsThroughAllLevelsLeaveNothingBehind) {
    TypeParam game;
    Drawing drawing;
    // Detached while the game steps; draw attaches the graphics for a single frame.
    RenderSystem::Current().Attach(nullptr);
    game.Device().SetScreenSize({90, 160});
    game.FrameSeconds = Scene::MaxFrameSeconds;
    game.Begin(0);
    game.GoToSelector();

    const auto draw = [&] {
        RenderSystem::Current().Attach(&drawing.Graphics());
        RenderSystem::Current().DrawFrame();
        RenderSystem::Current().Attach(nullptr);
    };
    const auto loop = [&] {
        game.VisitAllLevels(draw);
        draw();
        return CountResources(game.Scene(), drawing.Graphics());
    };
    // The first loop sets the baseline, since things made once and kept are not leaks. Two more
    // loops must match it exactly.
    const auto afterFirst = loop();
    EXPECT_EQ(loop(), afterFirst);
    EXPECT_EQ(loop(), afterFirst);
}

}  // namespace
}  // namespace Testing
