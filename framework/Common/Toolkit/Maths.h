#pragma once

#include <functional>

#include "engine/Core/Color.h"
#include "engine/Core/Geometry.h"
#include "engine/Core/Maths.h"

// Angles are degrees and times are seconds.
namespace Corvand::Common::Toolkit {

// Easing: each maps a progress from 0 to 1 onto an eased one.

/// A cosine ease in and out.
float GetSmoothRatio(float value);
/// The share that `part` is of `whole`; `defaultValue` when `whole` is not positive.
float GetSmoothRatio(float part, float whole, float defaultValue, bool isSmooth);
/// `expRatio` 0 is linear, 1 the square and 2 the cube; values between blend their neighbours, and 3 or more gives 0.
float ExpRatio(float value, float expRatio);
/// The same over 0..|limit|. A negative limit mirrors the curve into an ease out; 0 leaves the value as it is.
float ExpRatio(float value, float limit, float expRatio);
/// ExpRatio's ease in at the start, passing smoothly into its ease out at the end.
float GetSmoothExpRatio(float value, float expRatio);
/// Half a sine wave: 0 at both ends and 1 in the middle.
float GetHalfLoopRatio(float value);
/// From 0 to 1 and back in each `loopTime`; `defaultValue` when that is not positive.
float GetLoopRatio(float time, float loopTime, float defaultValue, bool isSmooth);
/// The share that this frame keeps of something that would decay wholly in `cutTime`.
float GetCutBackRatioOnUpdateDeltaTime(float cutTime);
/// Where `value` lies from `min` (0) to `max` (100) on a scale whose square root is taken `power` times.
float GetPercentOfPoweredValue(float value, float min, float max, int power);
/// The inverse of GetPercentOfPoweredValue.
float GetPoweredValue(float percent, float min, float max, int power);

// Steps towards targets: `time` is the frame's time step.

float MoveLerp(float value, float target, float step);
/// `timeUp` and `timeDown` are the times to rise and fall by one unit; one that is not positive means at once.
float ValueTo(float value, float target, float timeUp, float timeDown, float time);

/// Moves by `moveUp` a second the way that `dir` points, or back to zero by `moveDown` a second when `dir` is zero.
/// Only `limit` decides whether a single value is limited: 0 means that it is not.
float ValueUpAndDown(float value, float dir, float moveUp, float moveDown, float time, bool hasLimit, float limit);
/// Per axis; under a magnitude limit the vector moves and slows down as a whole instead.
Engine::Vec2 ValueUpAndDown(const Engine::Vec2& value, const Engine::Vec2& dir, float moveUp, float moveDown,
                            float time, bool hasLimit, float limit, bool limitIsMagnitude);
/// Per axis; a magnitude limit then shortens the result.
Engine::Vec3 ValueUpAndDown(const Engine::Vec3& value, const Engine::Vec3& dir, float moveUp, float moveDown,
                            float time, bool hasLimit, float limit, bool limitIsMagnitude);

float SpeedUpAndDown(float speed, float dir, float accUp, float accDown, float time, float limit);
Engine::Vec2 SpeedUpAndDown(const Engine::Vec2& speed, const Engine::Vec2& dir, float accUp, float accDown, float time,
                            float limit, bool limitIsMagnitude);
Engine::Vec3 SpeedUpAndDown(const Engine::Vec3& speed, const Engine::Vec3& dir, float accUp, float accDown, float time,
                            float limit, bool limitIsMagnitude);

/// A step from `a0` towards `a1` that shortens beyond the soft limit `l0` and never passes the hard limit `l1`.
/// With a negative `dir` the limits bound from below.
float FitValueIntoLimits(float a0, float a1, float l0, float l1, float dir);

/// A value that eases from `curveOffset` to `curveOffset + curveRatio` in `curveTime`. When `ratioLast`, the value of
/// one step ago, lies off the curve, the gap closes over `correctionTime` instead of at once.
float GetLerpBySmooth(float ratioLast, float curveRatio, float curveOffset, float time, float currentTime,
                      float curveTime, float correctionTime);
/// The same along any curve. An empty one is a straight line without ends.
float GetLerpOnCurve(float ratioLast, const std::function<float(float)>& curve, float curveRatio, float curveOffset,
                     float time, float currentTime, float curveTime, float correctionTime);

// Angles.

/// From 0 to 360; negative whole turns give 360.
float GetAngle360(float angle);
float GetAngle180(float angle);
Engine::Vec3 GetAngles360(const Engine::Vec3& angles);
Engine::Vec3 GetAngles180(const Engine::Vec3& angles);
/// The size of the turn from `angle0` to `angle1` the way that `dir` points; with `dir` 0 the shortest signed turn.
float GetAngleMoveTo(float angle0, float angle1, float dir);
/// Counter-clockwise from +x, from 0 up to 360; 0 for a zero vector.
float GetAngle(const Engine::Vec2& vector);
Engine::Vec2 GetDirection(float angle);
/// Counter-clockwise.
Engine::Vec2 Rotate2D(float angle, const Engine::Vec2& p);

// Vectors and transforms. `dirUnit` is of unit length.

/// Shorter than 0.00001.
template <glm::length_t N>
bool IsZero(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

/// Splits a vector into its parts along and across a direction.
void GetPP3(Engine::Vec3& vParallel, Engine::Vec3& vPerpendicular, const Engine::Vec3& vOriginal,
            const Engine::Vec3& dirUnit);
void GetPP2(Engine::Vec2& vParallel, Engine::Vec2& vPerpendicular, const Engine::Vec2& vOriginal,
            const Engine::Vec2& dirUnit);
void GetP3(Engine::Vec3& vParallel, const Engine::Vec3& vOriginal, const Engine::Vec3& dirUnit);
void GetP2(Engine::Vec2& vParallel, const Engine::Vec2& vOriginal, const Engine::Vec2& dirUnit);
/// The signed distance along a direction and the distance across it. With a zero direction all of it is "along".
void GetDistance(float& distanceP, float& distancePP, const Engine::Vec3& from, const Engine::Vec3& to,
                 const Engine::Vec3& dirUnit);
Engine::Vec2 Abs(const Engine::Vec2& vector);
Engine::Vec3 Abs(const Engine::Vec3& vector);
/// Scales, rotates by Euler angles as transforms do, then moves.
Engine::Mat4 TSR(const Engine::Vec3& offset, const Engine::Vec3& angles, const Engine::Vec3& scale);

// Rectangles.

/// The bounding rectangle; one without area does not count.
Engine::Rect RectEnclose(const Engine::Rect& r1, const Engine::Rect& r2);
/// The intersection; all zero when it has no area.
Engine::Rect RectSubtract(const Engine::Rect& r1, const Engine::Rect& r2);
/// The share of `rect` inside the container. While it moves along `dir`, only its leading edges are clipped.
float RectOverlapping(const Engine::Rect& rect, const Engine::Rect& containerRect, const Engine::Vec2& dir = {},
                      float dirCompMin = 0.001f);
/// The gap between a circle and a rectangle in radii: 0 when they touch, negative when they overlap.
float CircleDistanceToRect(const Engine::Rect& rect, const Engine::Vec2& circlePos, float circleRadius);

// Colours and integers.

Engine::Vec3 GetRGB(const Engine::Color& color);
Engine::Color ChangeRGB(const Engine::Color& color, const Engine::Vec3& rgb);
Engine::Color GetColor(const Engine::Vec3& rgb, float a);
int Clamp(int value, int min, int max);
int BitCount(int n);
/// The index of the lowest set bit; -1 for 0.
int BitIndex(int n);

}  // namespace Corvand::Common::Toolkit
