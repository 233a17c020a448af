// Proves every shipped level, with real physics and taps on the screen.
#include <algorithm>
#include <array>
#include <ranges>

#include <fmt/format.h>

#include "crushing_game/Game/TavTargetItem.h"
#include "tests/Support/SceneTest.h"
#include "tests/crushing_game/Levels/Play.h"
#include "tests/crushing_game/ShippedLevels.h"

namespace Testing {
namespace {

using namespace Engine;
using Outcomes = LevelRun::Outcomes;

constexpr int FirstLevelThatCanBeLost = 4;

/// The windows in which every level is proved: tall, taller, nearly square and wide.
constexpr std::array<Vec2i, 4> ProvedWindows{{{540, 960}, {540, 1200}, {768, 1024}, {1280, 720}}};

// Runs its tests once for each shipped level, with the level's number as the parameter. One mRun
// serves a whole test, so a test that plays several games calls Start before each, which loads the
// level anew.
class Level : public SceneTest, public testing::WithParamInterface<int> {
protected:
    Level() : SceneTest("crushing_game") {}

    void Start() {
        Step();  // The camera follows a new window shape in the next frame.
        mRun.Start(GetParam());
    }

    std::string PlayOut(const Play& play) {
        Start();
        return std::string(EnumName(play.PlayOut(mRun)));
    }

    /// Where the targets that are still in play came to rest.
    std::string TargetPlaces() const {
        std::string places;
        for (const Tav::TavItem* item : mRun.Game().Items()) {
            if (dynamic_cast<const Tav::TavTargetItem*>(item))
                places += fmt::format(" {} at {}", item->GetObject().Name(), ToString(item->GetTransform().Position()));
        }
        return places.empty() ? " no target left in play" : places;
    }

    // A missing play makes value() throw, so each level needs a stored solution, and each from
    // FirstLevelThatCanBeLost on a careless play as well.
    Play Stored(std::string_view kind) const { return Play::Stored(GetParam(), kind).value(); }

    /// Taps blocks at random, unhurried or in haste, until the level is decided or none has been in reach for long.
    std::string PlayAtRandom(Random& random) {
        constexpr float Patience = 15;
        // Drawn once per game, so a whole game is either hasty, with pauses of up to 1 s, or
        // unhurried, with up to 3 s.
        const float longestPause = random.Value() < 0.5f ? 1 : 3;
        std::string story;
        // The last tap counts as 0 at first, so a game in which no block ever comes into reach
        // ends after about 15 s. After a tap at 20 s it may go on until 35 s.
        for (float lastTap = 0; mRun.Outcome() == Outcomes::Undecided && mRun.Time() < lastTap + Patience;) {
            mRun.RunFor(random.Range(0.3f, longestPause));
            std::vector<Tav::TavCrushItem*> blocks = mRun.Blocks();
            std::erase_if(blocks, [](const auto* block) { return !LevelRun::TapPoint(*block); });
            if (blocks.empty()) continue;

            const Tav::TavCrushItem& block = *blocks[random.Range(0, static_cast<int>(blocks.size()))];
            // The block was in reach a moment ago in this same frame, so a refusal means that no
            // ball is in stock. It leaves lastTap alone, so an empty stock also uses up the
            // patience.
            if (!mRun.Tap(block)) continue;
            lastTap = mRun.Time();
            story += fmt::format("{}: {:.2f}, ", block.GetObject().Name(), lastTap);
        }
        return story + TargetPlaces();
    }

    LevelRun mRun{*this};
};

TEST_P(Level, StandsStillWhenUntouched) {
    Start();
    std::vector<std::pair<Handle<Transform>, Vec3>> places;
    // Noted before the test runs a frame of the level, so that settling right after loading counts
    // as movement too.
    for (const Tav::TavItem* item : mRun.Game().Items())
        places.emplace_back(&item->GetTransform(), item->GetTransform().Position());
    for (const Tav::TavCrushItem* block : mRun.Blocks()) {
        // The pieces are there while the block is still whole, so they can be counted without
        // crushing it.
        EXPECT_THAT(block->Crushed->Pieces, testing::SizeIs(testing::AllOf(testing::Ge(8), testing::Le(32))));
    }

    EXPECT_THAT(Warnings, testing::IsEmpty());

    mRun.RunFor(10);
    EXPECT_EQ(mRun.Outcome(), Outcomes::Undecided);
    // An undecided level may still have some targets ready, such as 1 of 3, so this is checked
    // apart from the outcome.
    EXPECT_EQ(mRun.Reported().Ready, 0);
    for (const auto& [item, place] : places)
        EXPECT_LT(glm::distance(item->Position(), place), 0.05f) << item->GetObject().Name();
}

TEST_P(Level, SolutionIsPerfectAtEveryFrameRateAndInEveryWindow) {
    // Paired with ProvedWindows by index, so 30 frames a second run only at 540 by 1200 and 120
    // only at 768 by 1024. A window added there needs a rate here, or its rate is 0 and the frame
    // time is divided by it.
    const std::array<int, ProvedWindows.size()> rates{60, 30, 120, 60};
    for (std::size_t i = 0; i < rates.size(); ++i) {
        const int rate = rates[i];
        const Vec2i screen = ProvedWindows[i];
        FrameSeconds = 1.0f / rate;
        Device().SetScreenSize(screen);
        EXPECT_EQ(PlayOut(Stored("solution")), "Perfect")
            << rate << " frames a second at " << ToString(Vec2(screen)) << ";" << TargetPlaces();
    }
}

TEST_P(Level, SolutionForgivesTapsATenthOfASecondOff) {
    // How far the even and the odd taps are off.
    for (const Vec2& error : {Vec2(-0.1f, -0.1f), Vec2(0.1f, 0.1f), Vec2(-0.1f, 0.1f), Vec2(0.1f, -0.1f)}) {
        Play play = Stored("solution");
        // Even taps take the first number and odd taps the second. Equal signs shift the whole
        // play, while opposite ones change its rhythm: with -0.1 and 0.1, taps at 1 s and 2 s move
        // to 0.9 s and 2.1 s.
        for (int i = 0; i < std::ssize(play.Taps); ++i) play.Taps[i].Time += error[i % 2];
        EXPECT_EQ(PlayOut(play), "Perfect") << ToString(error) << ";" << TargetPlaces();
    }
}

// A suite of its own, since parameters are given per suite and these levels start at a higher
// number. The tests of Level do not run again for it.
class LaterLevel : public Level {};

TEST_P(LaterLevel, CarelessPlayMissesPerfectAlikeInEveryWindow) {
    Device().SetScreenSize(ProvedWindows[0]);
    // The first window sets the standard: either outcome will do here, but the other windows must
    // then repeat it exactly.
    const std::string outcome = PlayOut(Stored("careless"));
    EXPECT_THAT(outcome, testing::AnyOf("Failed", "Ready")) << TargetPlaces();
    for (const Vec2i& screen : ProvedWindows | std::views::drop(1)) {
        Device().SetScreenSize(screen);
        EXPECT_EQ(PlayOut(Stored("careless")), outcome) << "at " << ToString(Vec2(screen)) << ";" << TargetPlaces();
    }
}

TEST_P(Level, RandomPlayMeetsNoDeadEnd) {
    // Seeded with the level's number, so a level's draws start from the same seed in each run. The
    // four games share the generator and so continue its sequence instead of repeating it.
    Random random(GetParam());
    for (int game = 0; game < 4; ++game) {
        Start();
        const std::string story = PlayAtRandom(random);
        EXPECT_NE(mRun.Outcome(), Outcomes::Undecided) << story;
    }
}

// Range leaves out its end, hence the 1 added to take in the last level.
INSTANTIATE_TEST_SUITE_P(Shipped, Level, testing::Range(1, ShippedLevelCount() + 1), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Shipped, LaterLevel, testing::Range(FirstLevelThatCanBeLost, ShippedLevelCount() + 1),
                         testing::PrintToStringParamName());

class FirstLevel : public SceneTest {
protected:
    FirstLevel() : SceneTest("crushing_game") {}

    LevelRun mRun{*this};
};

TEST_F(FirstLevel, IsWonInEveryOrderOfItsBlocksUnhurriedOrInHaste) {
    Step();
    mRun.Start(1);
    // Names are kept rather than pointers, because each attempt below loads the level again and
    // looks its blocks up anew.
    std::vector<std::string> order;
    for (const Tav::TavCrushItem* block : mRun.Blocks()) order.push_back(block->GetObject().Name());
    // next_permutation reaches all orders only when it starts from the sorted one, and reports
    // found as false after the last. Three blocks would give 6 orders and, with two pauses each,
    // 12 games.
    std::ranges::sort(order);

    do {
        for (const float pause : {0.3f, 2.0f}) {
            Play play;
            // The size is read before the tap is added, so with a pause of 0.3 the taps fall at
            // 0.3, 0.6 and 0.9 s, and none at 0.
            for (const std::string& block : order) play.Taps.push_back({block, pause * (play.Taps.size() + 1)});
            mRun.Start(1);
            EXPECT_EQ(EnumName(play.PlayOut(mRun)), "Perfect")
                << testing::PrintToString(order) << ", " << pause << " s apart";
        }
    } while (std::ranges::next_permutation(order).found);
}

}  // namespace
}  // namespace Testing
