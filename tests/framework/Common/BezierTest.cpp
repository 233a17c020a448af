/*
 * Checks points, lengths, tangents and equality of cubic Bezier curves, given either as one line
 * or as two neighbouring nodes. Both forms must agree inside the curve, but differ beyond its
 * ends.
 */
#include <gtest/gtest.h>

#include "framework/Common/BezierPoint.h"

namespace {

using namespace Corvand::Common;
using Engine::Vec3;

TEST(Bezier, HandlesAreRelativeToTheirEndsAndOnlyALineExtrapolates) {
    const BezierLine line{{1, 0, 0}, {0, 4, 0}, {0, 4, 0}, {9, 0, 0}};
    // The control points are (1, 0), (1, 4), (9, 4), (9, 0), so the middle is ((1 + 3 + 27 + 9) /
    // 8, (12 + 12) / 8) = (5, 3).
    EXPECT_EQ(line.GetPointAtTime(0.5f), Vec3(5, 3, 0));
    EXPECT_EQ(line.GetPointAtTime(2), Vec3(-31, -24, 0));

    // The outer handles of 7 belong to neighbouring curves and must not affect this one.
    const BezierPoint from{.P = line.P0, .HPrev = Vec3(7), .HNext = line.H0};
    const BezierPoint to{.P = line.P1, .HPrev = line.H1, .HNext = Vec3(7)};
    EXPECT_EQ(from.GetPointAtTime(&to, 0.5f), Vec3(5, 3, 0));
    EXPECT_EQ(from.GetPointAtTime(2, &to), to.P);
    EXPECT_EQ(from.GetPointAtTime(nullptr, 0.5f), from.P);

    // Fewer than two steps count as two: (1, 0) to (5, 3) to (9, 0) is 5 + 5.
    for (const int steps : {-1, 0, 1, 2}) EXPECT_EQ(from.GetLength(&to, steps), 10);
    EXPECT_NEAR(line.GetLength(200), 11.0f, 0.2f);
    // The window reaches further ahead than behind, so at the top of the arch it already points down.
    EXPECT_LT(line.GetTangential(0.5f, 0.1f).y, 0);
    EXPECT_EQ(from.GetTangential(&to, 0.5f, 0.1f), line.GetTangential(0.5f, 0.1f));
}

TEST(Bezier, TangentsAtTheEndsAndOfAPoint) {
    const BezierLine straight{.P1 = {3, 0, 0}};
    for (const float time : {0.0f, 1.0f}) EXPECT_EQ(straight.GetTangential(time, 0.01f), Vec3(1, 0, 0));
    // A curve without length has no direction and yields zero rather than NaN.
    EXPECT_EQ(BezierLine().GetTangential(0.5f, 0.01f), Vec3(0));
}

TEST(Bezier, NodesAreEqualByShapeAlone) {
    const BezierPoint node{.HNext = {1, 0, 0}};
    EXPECT_TRUE(node == (BezierPoint{.P = Vec3(1e-6f), .HNext = {1, 0, 0}, .Color = {}, .Size = Vec3(2)}));
    EXPECT_TRUE(node != (BezierPoint{.HPrev = {1, 0, 0}}));
}

}  // namespace
