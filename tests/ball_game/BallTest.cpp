/*
 * Checks the ball's contacts, jumps, colours and steering, and the window that follows it, against
 * numbers worked out by hand, then plays random maps in search of a broken rule. A test loads a
 * small map, places the ball and advances the rules itself, so that it knows the exact frame time.
 * Map rows are written from the top down while y counts up from the last one, and digit n has
 * colour index n - 1. Later steps of a test go on from the state that the earlier ones left.
 */
#include "tests/ball_game/RulesTest.h"

namespace Zep {
namespace {

using Engine::Vec2;
using enum ZepGame::HitSides;

class BallTest : public RulesTest {
protected:
    /// The ball has radius 1, and is steered to where it is.
    ZepPlayer& Place(const Vec2& center, float speed, int colour = 0) {
        // To have the ball move sideways, set TopPos.x afterwards through the returned reference.
        ZepPlayer& ball = *game.Player();
        ball.GridPos = ball.TopPos = center;
        ball.GridSpeedY = speed;
        ball.ColourIndex = colour;
        return ball;
    }

    void Play(float seconds) {
        game.ItemProcessAll(seconds);
        game.PlayerProcessAll(seconds);
        game.ProcessPROTO(seconds);
    }
};

TEST_F(BallTest, ContactsPreferFacesToCorners) {
    Load({"----3---", "--------", "--------", "---12---"});
    const struct {
        Vec2 Center;
        unsigned Sides;
        std::optional<int> BottomColumn;
    } cases[] = {
        {{3.5f, 1.9f}, yn, 3},  {{4.1f, 1.9f}, yn, 4},  {{2.5f, 1.5f}, yn | xp, 3}, {{2.2f, 1.8f}, no, {}},
        {{5.9f, 3.5f}, xn, {}}, {{4.5f, 2.1f}, yp, {}}, {{0, 6}, xn, {}},           {{0.1f, 6}, no, {}},
        {{7, 6}, xp, {}},       {{7, 13}, xp | yp, {}}, {{1.5f, -0.5f}, yn, {}},
    };
    game.FitLevelIntoFrame({}, {}, 1, {0, 0, 7, 13});
    for (const auto& [center, sides, bottomColumn] : cases) {
        ZepItem* bottom = nullptr;
        SCOPED_TRACE(Engine::ToString(center));
        // At (2.5, 1.5) only the corner (3, 1) is in reach, 0.71 away, and counts for both its
        // sides; from (2.2, 1.8) it is 1.13 away and out of reach. The window's floor gives yn
        // too, but no item.
        EXPECT_EQ(game.PlayerGetTouchingItemOrBorder(bottom, *game.Player(), center.x, center.y), sides);
        EXPECT_EQ(bottom, bottomColumn ? game.GetItemAt(*bottomColumn, 0) : nullptr);
    }
}

TEST_F(BallTest, JumpsSixAboveTheHighestItemNearItsTarget) {
    Load({"-------------333", "-------------333", "1112222222222333"});
    for (const auto& [target, peak] : {std::pair{5.0f, 7.0f}, {9.0f, 9.0f}}) {
        for (const float speed : {-10.0f, 0.0f}) {
            ZepPlayer& ball = Place({5, 2.05f}, speed);
            ball.TopPos.x = target;
            game.PlayerProcessAll(0.02f);
            EXPECT_GE(ball.GridPos.y, 2);
            EXPECT_NEAR(ball.GridPos.x, 5 + 0.06f * (target - 5), 1e-4);
            // This is v² = 2gh with a gravity of 50: from y = 2 to a peak of 7 the speed is the
            // root of 500, about 22.4, less the 50 * 0.02 = 1 that the frame itself takes.
            EXPECT_NEAR(ball.GridSpeedY, std::sqrt(100 * (peak - ball.GridPos.y)) - 1, 1e-4);
        }
    }
}

TEST_F(BallTest, TurnsAtHalfSpeedUnderABlockAndSlidesAlongAWall) {
    Load({"---BBB---2", "---------2", "---------2", "---------2", "1111111112"});
    ZepPlayer& ball = Place({4.5f, 2.9f}, 10);
    game.PlayerProcessAll(0.02f);
    EXPECT_NEAR(ball.GridPos.y, 3, 0.01);
    EXPECT_FLOAT_EQ(ball.GridSpeedY, -5 - 1);

    // Steering would move the ball 0.06 * 12.1 = 0.73 to the right, but the wall at x = 9 stops it
    // at 8. The fall of 10 * 0.02 still counts in full, hence y = 3.3.
    Place({7.9f, 3.5f}, -10).TopPos.x = 20;
    game.PlayerProcessAll(0.02f);
    EXPECT_NEAR(ball.GridPos.x, 8, 0.02);
    EXPECT_FLOAT_EQ(ball.GridPos.y, 3.3f);

    game.PlayerProcessAll(0);
    game.PlayerProcessAll(std::nanf(""));
    EXPECT_FLOAT_EQ(ball.GridPos.y, 3.3f);
}

TEST_F(BallTest, BreaksOnlyItsOwnColourAndThenTakesOneThatShows) {
    Load({"1111122222"});
    Place({7, 2.05f}, -10);
    game.PlayerProcessAll(0.02f);
    EXPECT_EQ(game.Items().size(), 2);
    EXPECT_EQ(game.Player()->ColourIndex, 0);

    Place({2, 2.05f}, -10);
    game.PlayerProcessAll(0.02f);
    EXPECT_THAT(Items(), testing::ElementsAre("2-5x0 5x1@5,0"));
    EXPECT_EQ(game.Player()->ColourIndex, 1);

    Delete(5, 0);
    game.Player()->IsDirty = false;
    game.PlayerProcessAll(0.02f);
    EXPECT_EQ(game.Player()->ColourIndex, -1);
    EXPECT_TRUE(game.Player()->IsDirty) << "or it would go on showing the colour that it has lost";
}

TEST_F(BallTest, AFallAnywhereLiftsItButNeverTrapsItInAnOverhang) {
    Load({"3333-----2", "3333-----2", "---------2", "---------2", "---------9", "1111111111"});
    ZepPlayer& ball = Place({2, 2.5f}, -1);
    Delete(9, 1);
    // The 3s fill rows 4 and 5, so the ball is put level with their top at 6; the next frame's
    // contact lifts it by its radius, to 7.
    EXPECT_EQ(ball.GridPos, Vec2(2, 6));

    game.PlayerProcessAll(0.02f);
    EXPECT_GE(ball.GridPos.y, 7);
    EXPECT_GT(ball.GridSpeedY, 0);
}

TEST_F(BallTest, DriftsLeftUntilItIsSteered) {
    Load({"BBBBBBBBBB"});
    for (int frame = 0; frame < 30; ++frame) Play(0.02f);
    // TopPos.x is still 0 here, and each frame of 0.02 s leaves 94% of the distance to it.
    EXPECT_NEAR(game.Player()->GridPos.x, 5 * std::pow(0.94f, 30), 1e-3);
}

TEST_F(BallTest, TheWindowFollowsTheStructureDownToItsLimitAndNeverUp) {
    Load({"11111111", "11111111", "11111111", "22222222"});
    Place({4, 5.5f}, 0);
    game.ProcessPROTO(0.25f);
    // The items reach up to 4, so the limit of 10 above them is 14, higher than the window already
    // is, and it stays put.
    EXPECT_EQ(game.GridInPlayY1(), 13.5f);

    Delete(0, 1);
    game.ProcessPROTO(0.25f);
    // The ball's top edge is at 6.5, so the target is 11.5, and 0.25 s covers a quarter of the 2
    // cells from 13.5.
    EXPECT_EQ(game.GridInPlayY1(), 13) << "a quarter of the way to 5 above the ball";
    Place({4, 2.5f}, 0);
    game.ProcessPROTO(7);
    EXPECT_EQ(game.GridInPlayY1(), 11) << "10 above the highest item";
    Place({4, 9}, 0);
    game.ProcessPROTO(1);
    EXPECT_EQ(game.GridInPlayY1(), 11);

    Delete(0, 0);
    game.GridInPlayLowestY0 = -2;
    Place({4, 0}, 0);
    game.ProcessPROTO(1);
    EXPECT_EQ(game.GridInPlayY1() - game.GridInPlayHeightReal(), -2);
}

TEST_F(BallTest, FitsTheWindowIntoTheMiddleOfAFrame) {
    Load({"11111111111"});
    game.FitLevelIntoFrame({100, 200, 300}, {}, 2, {10, 20, 50, 30});
    // Ten columns are in play, and 10 * 30 / 50 gives 6 rows. The frame's middle is (35, 35),
    // which doubled and added to (100, 200) gives the (170, 270) below.
    EXPECT_EQ(game.GridInPlayHeightReal(), 6);
    EXPECT_EQ(game.ItemsT->LocalScale(), Engine::Vec3(4, 4, 1));
    EXPECT_EQ(game.ItemsT->PointToWorld({5.5f, 3, 0}), Engine::Vec3(170, 270, 200));

    game.FitLevelIntoFrame({}, {}, 1, {});
    EXPECT_EQ(game.GridInPlayHeightReal(), 6) << "a frame without area is ignored";
}

TEST_F(BallTest, RandomMapsStaySoundUnderRandomSteeringAndFrameTimes) {
    std::size_t broken = 0;
    for (int seed = 0; seed < 150; ++seed) {
        Engine::Random random(seed);
        Device().Random().Seed(seed);
        level.ColourNumber = random.Range(1, 6);
        game.GridSideBorder = random.Range(1, 3);
        std::vector rows(random.Range(1, 16), std::string(random.Range(8, 18), '-'));
        for (std::string& row : rows) {
            for (std::size_t x = 0; x < row.size(); ++x) {
                // Half of the cells repeat the one on their left, so that wide bases come up and
                // not just single cells.
                row[x] = x > 0 && random.Value() < 0.5f ? row[x - 1] : "12345BX---"[random.Range(0, 10)];
            }
        }
        Load(rows);
        game.Player()->Radius = random.Range(0.3f, 1.5f);
        broken += game.Items().size();

        for (int frame = 0; frame < 600; ++frame) {
            if (random.Value() < 0.05f) game.Player()->TopPos.x = random.Range(-10.0f, 30.0f);
            Play(random.Value() < 0.9f ? random.Range(0.0f, 0.04f) : random.Range(-0.05f, 0.5f));
            ASSERT_EQ(Testing::FindFlaw(game), "") << "seed " << seed << ", frame " << frame;
        }
        // With the sum before play, this adds up how many items were broken over all seeds.
        broken -= game.Items().size();
        game.DeleteLevel();
        Step();
    }
    EXPECT_GT(broken, 1000) << "or this would prove little";
}

}  // namespace
}  // namespace Zep
