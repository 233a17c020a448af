/*
 * Checks the random numbers in two ways: the sequence of a seed against fixed values, and ranges
 * and directions by the statistics of many draws.
 */
#include <climits>
#include <map>

#include <gmock/gmock.h>

#include "engine/Core/Random.h"

namespace Engine {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Pair;

// Saved random lists are scattered again from their seeds, so the sequence must never change.
TEST(Random, ASeedFixesTheSequence) {
    Random random(7);
    random.NextBits();
    // Seeding has to wipe out the earlier seed and the draw already made, or the values below
    // would depend on them.
    random.Seed(42);
    EXPECT_EQ(random.NextBits(), 3270867926u);
    EXPECT_EQ(random.NextBits(), 1795671209u);
    EXPECT_NE(Random(43).NextBits(), 3270867926u);
}

TEST(Random, IntegerRangesAreEvenAndLeaveOutTheirEnd) {
    Random random;
    std::map<int, int> upwards;
    std::map<int, int> downwards;
    for (int i = 0; i < 3000; ++i) {
        ++upwards[random.Range(-1, 2)];
        // The first bound can be drawn and the second cannot, whichever is greater: from 2 down to
        // -1 come 2, 1 and 0.
        ++downwards[random.Range(2, -1)];
    }
    EXPECT_THAT(upwards, ElementsAre(Pair(-1, _), Pair(0, _), Pair(1, _)));
    EXPECT_THAT(downwards, ElementsAre(Pair(0, _), Pair(1, _), Pair(2, _)));
    for (const auto& [value, count] : upwards) EXPECT_NEAR(count, 1000, 100);
    EXPECT_EQ(random.Range(5, 5), 5);
    // The width of this range, 2^32 - 1, does not fit in an int.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, FloatsAndDirectionsCoverTheirRange) {
    constexpr int Draws = 4000;
    Random random;
    Vec3 directions;
    double sum = 0;
    for (int i = 0; i < Draws; ++i) {
        const float value = random.Range(3.0f, -1.0f);
        ASSERT_TRUE(value >= -1 && value <= 3);
        sum += value;
        const Vec3 direction = random.UnitVector();
        ASSERT_NEAR(glm::length(direction), 1, 1e-6);
        directions += direction;
    }
    // The middle of 3 and -1 is 1. The mean of 4000 draws strays from it by about 0.018 as a rule,
    // so 0.06 leaves over three times that.
    EXPECT_NEAR(sum / Draws, 1, 0.06);
    EXPECT_LT(glm::length(directions) / Draws, 0.05);
    // The width, 6e38, is beyond the greatest float, so a plain subtraction of the bounds would
    // give infinity.
    EXPECT_TRUE(std::isfinite(random.Range(-3e38f, 3e38f)));
}

}  // namespace
}  // namespace Engine
