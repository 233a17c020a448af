/*
 * Does vector, rotation and matrix work on top of glm and formats vectors as text. FromEuler and
 * ToEuler depend on the same order of turns, so a change to one must be matched in the other.
 */
#include "engine/Core/Maths.h"

#include <fmt/format.h>

namespace Engine {
namespace {

float ToPositiveDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    const float wrapped = degrees < 0 ? degrees + 360 : degrees;
    // A tiny negative angle such as -1e-9 becomes exactly 360 when 360 is added in float, so it is
    // turned into 0.
    return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Vec3 DivideOrZero(const Vec3& dividend, const Vec3& divisor) {
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis) {
        // Subnormal, infinite and NaN divisors are skipped too; their axes keep the zero that the
        // result starts with.
        if (std::isnormal(divisor[axis])) result[axis] = dividend[axis] / divisor[axis];
    }
    return result;
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Never negative, so x stays within 90 degrees of level: the angles (100, 0, 0) come back as
    // (80, 180, 180), the same rotation.
    const double cosX = std::hypot(m[2].x, m[2].z);
    const float x = ToPositiveDegrees(std::atan2(-m[2].y, cosX));

    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    if (cosX < 1e-5) return {x, ToPositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {x, ToPositiveDegrees(std::atan2(m[2].x, m[2].z)), ToPositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat Blend(const Quat& from, const Quat& to, float ratio) {
    const float share = Clamp01(ratio);
    // A quaternion and its negative are the same rotation; the flip also keeps opposite ones from
    // summing to zero halfway.
    const Quat near = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - share) + near * share);
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

std::string ToString(const Vec2& vector) {
    return fmt::format("({:.2f}, {:.2f})", vector.x, vector.y);
}

std::string ToString(const Vec3& vector) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

}  // namespace Engine
