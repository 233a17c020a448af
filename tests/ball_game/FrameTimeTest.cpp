#include "tests/ball_game/RulesTest.h"

namespace Zep {
namespace {

using Engine::Vec2;
using enum ZepGame::HitSides;

constexpr float FrameRates[] = {30, 60, 120, 144};
/// The engine's cap on one frame, which any stall reaches.
constexpr float LongFrame = 0.1f;
/// In cells: a ball at rest on an item lies on it give or take rounding, and a sweep stops a little short of it.
constexpr float Tolerance = 0.02f;
constexpr float BallRadius = 0.75f;  ///< The shipped outfit's.

/// A way to play: a steady frame rate, or 60 frames a second with one long frame at the given frame.
struct Pace {
    float Rate = 60;
    int LongFrameAt = -1;

    float FrameSeconds(int frame) const { return frame == LongFrameAt ? LongFrame : 1 / Rate; }
};

/// Every steady rate, then a long frame at each of `moments` frames from `first` on.
std::vector<Pace> PacesToTry(int first, int moments) {
    std::vector<Pace> paces;
    for (const float rate : FrameRates) paces.push_back({rate});
    for (int frame = first; frame < first + moments; ++frame) paces.push_back({60, frame});
    return paces;
}

std::string NameOf(const Pace& pace) {
    return pace.LongFrameAt < 0 ? fmt::format("{} fps", pace.Rate)
                                : fmt::format("a long frame at {}", pace.LongFrameAt);
}

/// Where the pointer held at `x` steers the ball.
float SteeringTargetFor(const ZepGame& game, float x) {
    const float middle = game.GridWidth() / 2.0f;
    return middle + (x - middle) * 1.4f;
}

class FrameTimeTest : public RulesTest {
protected:
    /// As the shipped game has them: two border columns on each side. The window's floor is put at y = 1, so that a
    /// white ball, which breaks blocks, has one that it cannot break.
    void LoadOnFloor(const std::vector<std::string>& rows) {
        game.GridSideBorder = 2;
        Load(rows);
        game.FitLevelIntoFrame({}, {}, 1, {0, 0, game.GridInPlayWidth(), game.GridInPlayY1() - 1});
    }

    /// White, which no colour of these maps can change: none shows three columns to the sky.
    ZepPlayer& Place(const Vec2& center, float speed, float targetX) {
        ZepPlayer& ball = *game.Player();
        ball.Radius = BallRadius;
        ball.GridPos = center;
        ball.GridSpeedY = speed;
        ball.TopPos.x = targetX;
        ball.ColourIndex = ZepPlayer::NoColour;
        return ball;
    }

    /// One frame as the game steps it; false when the ball ends it inside an item.
    bool PlayFrame(float seconds) {
        game.ItemProcessAll(seconds);
        game.PlayerProcessAll(seconds);
        game.ProcessPROTO(seconds);
        return Testing::BallDepthInItems(game) <= Tolerance;
    }
};

TEST_F(FrameTimeTest, AWallStopsTheBallAtEveryRateAndInALongFrameAtAnyMoment) {
    constexpr int WallX = 8;
    for (int width = 1; width <= 3; ++width) {
        std::vector rows(10, std::string(18, '-'));
        for (std::string& row : rows) row.replace(WallX, width, width, 'B');
        rows.push_back(std::string(18, 'B'));

        // The ball bounces against the wall; the long frames fall on every moment of one bounce and more.
        for (const Pace& pace : PacesToTry(20, 60)) {
            SCOPED_TRACE(fmt::format("a wall {} wide, {}", width, NameOf(pace)));
            LoadOnFloor(rows);
            const ZepPlayer& ball =
                Place({5, 1 + BallRadius}, 0, SteeringTargetFor(game, game.GridInPlayX0() + game.GridInPlayWidth()));
            for (int frame = 0; frame < 3 * pace.Rate; ++frame) {
                ASSERT_TRUE(PlayFrame(pace.FrameSeconds(frame))) << Engine::ToString(ball.GridPos);
                ASSERT_LE(ball.GridPos.x + ball.Radius, WallX + Tolerance) << "beyond the wall, at frame " << frame;
            }
            EXPECT_NEAR(ball.GridPos.x, WallX - ball.Radius, Tolerance) << "it rests against the wall";
        }
    }
}

TEST_F(FrameTimeTest, AOneRowPlatformCatchesABallThatFallsFastAtEveryRateAndInLongFrames) {
    // Nothing under the platform but the floor. Bases of two colours in turn, which the white ball does not break.
    std::vector rows(11, std::string(18, '-'));
    rows[5] = "--21212121212121--";
    rows.push_back(std::string(18, 'B'));
    constexpr float RestingY = 7 + BallRadius;

    std::vector<Pace> paces = PacesToTry(0, 0);
    paces.push_back({1 / LongFrame});
    for (int column = 0; column < 9; ++column) {
        for (int speed = 0; speed < 9; ++speed) {
            for (const Pace& pace : paces) {
                const Vec2 start{3.3f + 1.4f * column, 12 + 0.8f * speed};
                SCOPED_TRACE(fmt::format("from {} at {}, {}", Engine::ToString(start), -10 - 5 * speed, pace.Rate));
                LoadOnFloor(rows);
                const ZepPlayer& ball = Place(start, -10.0f - 5.0f * speed, start.x);
                for (int frame = 0; frame < 2 * pace.Rate; ++frame) {
                    ASSERT_TRUE(PlayFrame(pace.FrameSeconds(frame))) << Engine::ToString(ball.GridPos);
                    ASSERT_GE(ball.GridPos.y, RestingY - Tolerance) << "below the platform, at frame " << frame;
                }
            }
        }
    }
}

TEST_F(FrameTimeTest, AnItemThatHoldsTheCentreTouchesOnTheSideOfItsNearestFace) {
    LoadOnFloor({"-------", "---B---", "-------", "-------"});
    ZepPlayer& ball = *game.Player();
    ball.Radius = 0.3f;  // Inside the block, it reaches no other cell.
    const ZepItem* block = game.GetItemAt(3, 2);
    ASSERT_NE(block, nullptr);
    const struct {
        Vec2 Center;
        unsigned Sides;
    } cases[] = {
        {{3.5f, 2.9f}, yn}, {{3.5f, 2.1f}, yp}, {{3.1f, 2.5f}, xp}, {{3.9f, 2.5f}, xn}, {{3.5f, 2.5f}, yn},
    };
    for (const auto& [center, sides] : cases) {
        SCOPED_TRACE(Engine::ToString(center));
        ZepItem* bottom = nullptr;
        EXPECT_EQ(game.PlayerGetTouchingItemOrBorder(bottom, ball, center.x, center.y), sides);
        EXPECT_EQ(bottom, sides == yn ? block : nullptr) << "a ball that comes down into it lands on it";
    }
}

/// The shipped game, played through the pointer.
class ShippedFrameTimeTest : public Testing::SceneTest {
protected:
    ShippedFrameTimeTest() : SceneTest("ball_game") { driver.Start(); }

    /// Restarts the open level at 60 frames a second, as a tap on its button does.
    void Restart() {
        FrameSeconds = 1.0f / 60;
        driver.Click("Refresh");
    }

    /// False when the game is unsound or the ball is inside an item.
    bool IsSound() {
        return Testing::FindFlaw(driver.Game()).empty() && Testing::BallDepthInItems(driver.Game()) <= Tolerance;
    }

    bool PlayFrame(float seconds) {
        FrameSeconds = seconds;
        Step();
        return IsSound();
    }

    Testing::BallGameDriver driver{*this};
};

TEST_F(ShippedFrameTimeTest, OnDominoesABallSteeredFromTheLedgeIntoTheFirstTowerStaysBesideIt) {
    driver.OpenLevel(5);
    const ZepGame& game = driver.Game();
    constexpr float TowerX = 5;
    constexpr int TowerTop = 19;
    const float rightEdge = SteeringTargetFor(game, game.GridInPlayX0() + game.GridInPlayWidth());

    // The ball rises from the ledge into the tower's side within 0.5 s; the long frames fall on all of that.
    for (const Pace& pace : PacesToTry(0, 40)) {
        SCOPED_TRACE(NameOf(pace));
        Restart();
        // At rest on the ledge, with a jump that peaks at the tower's top. Its colour, that of the next tower's top,
        // shows, so that it keeps it, and it breaks nothing here.
        ZepPlayer& ball = *game.Player();
        ball.GridPos = {2.75f, 13 + ball.Radius};
        ball.GridSpeedY = 0;
        ball.TopPos.x = 2;
        ball.ColourIndex = game.GetItemAt(11, 18)->ColourIndex;

        for (int frame = 0; frame < 1.5f * pace.Rate; ++frame) {
            driver.SteerTo(rightEdge);
            ASSERT_TRUE(PlayFrame(pace.FrameSeconds(frame))) << Engine::ToString(ball.GridPos);
            ASSERT_LE(ball.GridPos.x + ball.Radius, TowerX + Tolerance) << "in the tower, at frame " << frame;
        }
        // A long frame while it rises lifts its peak a little, and then it can hang on the tower's corner.
        EXPECT_NEAR(ball.GridPos.x, TowerX - ball.Radius, Tolerance) << "it rests against the tower";
        EXPECT_LT(ball.GridPos.y, TowerTop + ball.Radius) << "on the tower";
    }
}

class BotFrameTimeTest : public ShippedFrameTimeTest, public testing::WithParamInterface<int> {};

TEST_P(BotFrameTimeTest, TheBallEntersNoItemAtAnyRateOrWithLongFrames) {
    driver.OpenLevel(GetParam());
    // Each steady rate, then 60 frames a second with a long frame in every 23.
    constexpr int LongFrameEvery = 23;
    std::vector<Pace> paces = PacesToTry(0, 0);
    paces.push_back({60, 0});
    for (const Pace& pace : paces) {
        SCOPED_TRACE(NameOf(pace));
        Restart();
        for (int frame = 0; frame < 60 * pace.Rate && driver.BaseCount() > 0; ++frame) {
            FrameSeconds = pace.FrameSeconds(frame % LongFrameEvery);
            driver.StepBot();
            ASSERT_TRUE(IsSound()) << Engine::ToString(driver.Game().Player()->GridPos) << " at frame " << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, BotFrameTimeTest, testing::Range(1, Testing::BallGameDriver::LevelCount + 1));

}  // namespace
}  // namespace Zep
