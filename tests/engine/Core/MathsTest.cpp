#include <gtest/gtest.h>

#include "engine/Core/Maths.h"

namespace Engine {
namespace {

TEST(Maths, EulerAnglesTurnAboutZThenXThenY) {
    // z takes x to y, x takes y to z, y takes z to x.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * Vec3(1, 0, 0), Vec3(1, 0, 0)), 1e-6f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 90}) * Vec3(1, 0, 0), Vec3(0, 0, 1)), 1e-6f);
}

TEST(Maths, EulerAnglesReadBackAsTheSameRotation) {
    for (const Vec3& angles :
         {Vec3(10, 20, 30), Vec3(-80, 200, 5), Vec3(90, 30, 10), Vec3(-90, 0, 45), Vec3(170, 0, 0)}) {
        const Quat rotation = FromEuler(angles);
        EXPECT_NEAR(std::abs(glm::dot(rotation, FromEuler(ToEuler(rotation)))), 1, 1e-6) << ToString(angles);
    }
}

TEST(Maths, ConversionToIntegersSaturates) {
    EXPECT_EQ(TruncateToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(-Infinity), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
}

}  // namespace
}  // namespace Engine
