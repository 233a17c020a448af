/*
 * Plain tables of inputs and results fix the behaviour of the maths toolkit: easing, stepping
 * towards targets, soft limits, angles, vectors, rectangles and bits. Most care goes to the ends
 * of ranges, zero durations and zero directions.
 */
#include <gtest/gtest.h>

#include "framework/Common/Toolkit/Maths.h"

namespace {

using namespace Corvand::Common::Toolkit;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

constexpr float Tolerance = 1e-4f;

TEST(ToolkitMaths, ExpRatioBlendsNeighbouringPowers) {
    // Between whole exponents the result is blended linearly: 1.5 lies midway between 0.25 and
    // 0.125, which gives 0.1875, where a true power would give about 0.177. An exponent below 0
    // counts as 0.
    const std::pair<float, float> cases[] = {{-1, 0.5f}, {0, 0.5f}, {1, 0.25f}, {1.5f, 0.1875f}, {2, 0.125f}, {3, 0}};
    for (const auto& [exponent, expected] : cases) EXPECT_FLOAT_EQ(ExpRatio(0.5f, exponent), expected) << exponent;

    // With a limit, the value is taken as a share of it: 5 of 10 is 0.5, squared 0.25, times 10 is
    // 2.5. A negative limit bends the curve the other way, and a limit of 0 returns the value
    // unchanged.
    EXPECT_FLOAT_EQ(ExpRatio(5, 10, 1), 2.5f);
    EXPECT_FLOAT_EQ(ExpRatio(5, -10, 1), 7.5f);
    EXPECT_FLOAT_EQ(ExpRatio(50, 10, 1), 10);
    EXPECT_FLOAT_EQ(ExpRatio(50, 0, 1), 50);
}

TEST(ToolkitMaths, EasesStayWithinTheirEnds) {
    EXPECT_EQ(GetSmoothRatio(-1), 0);
    EXPECT_NEAR(GetSmoothRatio(0.25f), 0.14645f, Tolerance);
    EXPECT_EQ(GetSmoothRatio(2), 1);
    // A duration of 0 cannot be divided by, so the third argument is returned instead.
    EXPECT_EQ(GetSmoothRatio(1, 0, 7, true), 7);
    EXPECT_EQ(GetSmoothRatio(1, 4, 7, false), 0.25f);
    // A blend from 0.25² = 0.0625 to 1 - 0.75² = 0.4375, which are 0.375 apart, by the smooth
    // ratio 0.14645.
    EXPECT_NEAR(GetSmoothExpRatio(0.25f, 1), 0.0625f + 0.14645f * 0.375f, Tolerance);
    EXPECT_EQ(GetHalfLoopRatio(0.5f), 1);
    EXPECT_EQ(GetHalfLoopRatio(1), 0);
    // 7.5 is 3.5 into the second loop of 4, or 0.875 of it. The ratio rises to 1 at the middle and
    // falls back, so (1 - 0.875) * 2 = 0.25.
    EXPECT_FLOAT_EQ(GetLoopRatio(7.5f, 4, 0, false), 0.25f);
    EXPECT_NEAR(GetLoopRatio(7.5f, 4, 0, true), 0.14645f, Tolerance);
    EXPECT_EQ(GetLoopRatio(1, 0, 9, false), 9);
}

TEST(ToolkitMaths, PoweredPercentsInvertEachOther) {
    EXPECT_FLOAT_EQ(GetPoweredValue(50, 0, 100, 1), 25);
    // Half way at power 2 gives a sixteenth of the span of 16, so 10 + 1 = 11. The next line goes
    // back from 11 to 50 percent.
    EXPECT_FLOAT_EQ(GetPoweredValue(50, 10, 26, 2), 11);
    EXPECT_FLOAT_EQ(GetPercentOfPoweredValue(11, 10, 26, 2), 50);
    EXPECT_EQ(GetPercentOfPoweredValue(5, 5, 5, 1), 0);
    EXPECT_EQ(GetPoweredValue(150, 0, 8, 1), 8);
}

TEST(ToolkitMaths, StepsNeverPassTheirTargetOrLimit) {
    EXPECT_EQ(MoveLerp(5, 4, 3), 4);
    EXPECT_EQ(ValueTo(0, 1, 2, 0, 0.5f), 0.25f);
    // A falling time of 0 jumps to the target, but not when no time has passed, as the next line
    // shows.
    EXPECT_EQ(ValueTo(1, 0, 2, 0, 0.5f), 0);
    EXPECT_EQ(ValueTo(1, 0, 2, 0, 0), 1);
    EXPECT_EQ(ValueUpAndDown(-0.3f, 0, 1, 1, 1, false, 0), 0);
    // -1 speeds up by 4 to -5 and is held at the limit of 2 in its own direction. In the next line
    // a limit of 0 means none, so 1 + 4 = 5.
    EXPECT_EQ(SpeedUpAndDown(-1, -1, 4, 1, 1, 2), -2);
    EXPECT_EQ(SpeedUpAndDown(1, 1, 4, 1, 1, 0), 5);
}

TEST(ToolkitMaths, VectorSpeedsAreLimitedPerAxisOrByLength) {
    EXPECT_EQ(SpeedUpAndDown(Vec2{}, {3, -4}, 100, 0, 1, 5, false), Vec2(5, -5));
    EXPECT_NEAR(glm::distance(SpeedUpAndDown(Vec2{}, {3, -4}, 100, 0, 1, 5, true), {3, -4}), 0, Tolerance);
    // Braking by 5 shortens the length from 10 to 5 and keeps the direction. Braking by 50 in the
    // next line stops at zero and does not reverse.
    EXPECT_NEAR(glm::distance(SpeedUpAndDown(Vec2{6, 8}, {}, 0, 5, 1, 20, true), {3, 4}), 0, Tolerance);
    EXPECT_EQ(SpeedUpAndDown(Vec2{6, 8}, {}, 0, 50, 1, 20, true), Vec2(0, 0));
    EXPECT_NEAR(glm::length(SpeedUpAndDown(Vec3{}, {1, 1, 1}, 100, 0, 1, 5, true)), 5, Tolerance);
}

TEST(ToolkitMaths, SoftLimitShortensTheStep) {
    EXPECT_EQ(FitValueIntoLimits(0, 1, 2, 4, 1), 1);
    // 3 is half way from the soft limit 2 to the hard limit 4, so the step of 2 loses 0.5², a
    // quarter: 1 + 1.5 = 2.5. A step to 9 goes beyond the hard limit and loses everything, so the
    // value stays at 1.
    EXPECT_EQ(FitValueIntoLimits(1, 3, 2, 4, 1), 2.5f);
    EXPECT_EQ(FitValueIntoLimits(-1, -3, -2, -4, -1), -2.5f);
    EXPECT_EQ(FitValueIntoLimits(1, 9, 2, 4, 1), 1);
    EXPECT_EQ(FitValueIntoLimits(5, 0, 2, 4, 1), 4);
    EXPECT_EQ(FitValueIntoLimits(0, 9, 4, 4, 1), 4);
}

TEST(ToolkitMaths, CurveFollowerClosesAGapGradually) {
    // On the line the value was 4 a step ago and is 5 now; a quarter of the gap of 2 closes in this step.
    EXPECT_NEAR(GetLerpOnCurve(2, {}, 10, 0, 0.1f, 0.5f, 1, 0.4f), 3.5f, Tolerance);
    // Past the end of the closing time, the result lies exactly on the line: 10 * 2 = 20.
    EXPECT_NEAR(GetLerpOnCurve(2, {}, 10, 0, 0.1f, 2, 1, 0.4f), 20, Tolerance);
    EXPECT_NEAR(GetLerpBySmooth(2, 10, 1, 0.1f, 0.5f, 1, 0), 6, Tolerance);
    EXPECT_NEAR(GetLerpBySmooth(2, 10, 1, 0.1f, 0.5f, 0, 1), 11, Tolerance);
}

TEST(ToolkitMaths, Angles) {
    EXPECT_EQ(GetAngles360({-90, -360, 725}), Vec3(270, 360, 5));
    EXPECT_EQ(GetAngles180({270, 180, -190}), Vec3(-90, 180, 170));
    // With direction 1 or -1 the result is the unsigned distance to travel that way round. With 0
    // it is the shorter way, with its sign.
    EXPECT_EQ(GetAngleMoveTo(350, 10, 1), 20);
    EXPECT_EQ(GetAngleMoveTo(10, 350, 1), 340);
    EXPECT_EQ(GetAngleMoveTo(10, 350, -1), 20);
    EXPECT_EQ(GetAngleMoveTo(10, 350, 0), -20);
    EXPECT_FLOAT_EQ(GetAngle({0, -1}), 270);
    // atan2 gives -180 for a negative zero, which has to come out as 180.
    EXPECT_FLOAT_EQ(GetAngle({-1, -0.0f}), 180);
    EXPECT_EQ(GetAngle({0, 0}), 0);
    // Adding 360 to a tiny negative angle rounds to exactly 360 in a float, which must not be
    // returned.
    EXPECT_LT(GetAngle({1, -1e-9f}), 360);
    EXPECT_NEAR(glm::distance(Rotate2D(90, {2, 1}), {-1, 2}), 0, Tolerance);
}

TEST(ToolkitMaths, VectorsSplitAlongADirection) {
    Vec3 along{3, 4, 0};
    Vec3 across;
    // The input is also the first output, so it must be read completely before along is written.
    GetPP3(along, across, along, {1, 0, 0});
    EXPECT_EQ(along, Vec3(3, 0, 0));
    EXPECT_EQ(across, Vec3(0, 4, 0));

    Vec2 distances;
    GetDistance(distances.x, distances.y, {1, 1, 1}, {-2, 5, 1}, {1, 0, 0});
    EXPECT_EQ(distances, Vec2(-3, 4));
    // Without a direction, the whole distance of 5 goes into the first result.
    GetDistance(distances.x, distances.y, {1, 1, 1}, {-2, 5, 1}, {});
    EXPECT_EQ(distances, Vec2(5, 0));

    // Scaling comes first, then rotation, then the move: (1, 0, 0) becomes (2, 0, 0), (0, 2, 0)
    // and (1, 2, 0).
    const Vec3 moved = Engine::MultiplyPoint(TSR({1, 0, 0}, {0, 0, 90}, {2, 1, 1}), {1, 0, 0});
    EXPECT_NEAR(glm::distance(moved, {1, 2, 0}), 0, Tolerance);
}

TEST(ToolkitMaths, Rectangles) {
    const Rect box{0, 0, 4, 4};
    const Rect halfOut{3, 1, 2, 2};
    EXPECT_EQ(RectEnclose(box, halfOut), (Rect{0, 0, 5, 4}));
    EXPECT_EQ(RectEnclose({9, 9, 0, 1}, halfOut), halfOut);
    // The result is the part that both rectangles share. Touching edges share nothing and give an
    // empty rectangle.
    EXPECT_EQ(RectSubtract(box, halfOut), (Rect{3, 1, 1, 2}));
    EXPECT_EQ(RectSubtract(box, {4, 0, 1, 1}), Rect{});
    EXPECT_EQ(RectOverlapping(halfOut, box), 0.5f);
    // The part that sticks out on the right counts against a direction to the right, but not
    // against one to the left.
    EXPECT_EQ(RectOverlapping(halfOut, box, {1, 0}), 0.5f);
    EXPECT_EQ(RectOverlapping(halfOut, box, {-1, 0}), 1);
    EXPECT_EQ(RectOverlapping({9, 9, 1, 1}, box), 0);
    EXPECT_EQ(CircleDistanceToRect(box, {7, 8}, 0), 5);
    EXPECT_EQ(CircleDistanceToRect(box, {6, 2}, 2), 0);
    EXPECT_EQ(CircleDistanceToRect(box, {1, 2}, 2), -1.5f);
}

TEST(ToolkitMaths, BitsOfNegativeNumbersAndZero) {
    EXPECT_EQ(BitCount(-1), 32);
    EXPECT_EQ(BitIndex(12), 2);
    EXPECT_EQ(BitIndex(0), -1);
}

}  // namespace
