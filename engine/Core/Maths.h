#pragma once

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z away from the viewer. Angles are degrees unless a name says otherwise.
namespace Engine {

// Vectors start at zero; matrices and rotations start as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp it accepts low > high (low is tested first). NaN gives low.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value >= low ? (value > high ? high : value) : low;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// The ratio is not limited to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float ratio) {
    return from + (to - from) * ratio;
}

/// Towards zero. Saturates, and NaN gives 0; so do the three roundings below.
constexpr int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value != value) return 0;
    return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

/// The unit vector, or zero for a vector no longer than 0.00001.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
bool IsFinite(const glm::vec<N, float>& vector) {
    return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector));
}

/// Per axis; an axis whose divisor is zero gives zero, so that a flattened scale spreads no NaN.
Vec3 DivideOrZero(const Vec3& dividend, const Vec3& divisor);

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// The inverse of FromEuler, each angle from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Normalised linear blend along the shorter way; the ratio is limited to 0..1.
Quat Blend(const Quat& from, const Quat& to, float ratio);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

inline Vec3 MultiplyPoint(const Mat4& matrix, const Vec3& point) {
    return Vec3(matrix * Vec4(point, 1));
}

inline Vec3 MultiplyVector(const Mat4& matrix, const Vec3& vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

/// The text form used in logs: "(1.00, 2.50)".
std::string ToString(const Vec2& vector);
std::string ToString(const Vec3& vector);

}  // namespace Engine
