/*
 * Arithmetic for easing, stepping, angles, vectors and rectangles. No function keeps state between
 * calls: those that step a value take the last one and return the next, which the caller stores
 * for the following frame. The stepping functions build on one another, from the vector forms
 * through the single-value ValueUpAndDown down to MoveLerp, and the angle functions rest on
 * GetAngle360. GetCutBackRatioOnUpdateDeltaTime takes its time step from the current scene, while
 * the others are handed theirs.
 */
#include "framework/Common/Toolkit/Maths.h"

#include <algorithm>
#include <bit>

#include "engine/Scene/Scene.h"

namespace Corvand::Common::Toolkit {

using Engine::Clamp01;
using Engine::Pi;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

namespace {

bool HasArea(const Rect& rect) {
    return rect.Width > 0 && rect.Height > 0;
}

float CosineEase(float ratio) {
    return (1 - std::cos(Pi * ratio)) / 2;
}

template <class Vector>
Vector LimitLength(const Vector& vector, float limit) {
    return glm::length(vector) > limit ? Engine::Normalized(vector) * limit : vector;
}

// Since the limit holds for each axis by itself, a diagonal 2D result can be about 1.41 times as
// long as `limit`.
template <class Vector>
Vector EachAxisUpAndDown(Vector value, const Vector& dir, float moveUp, float moveDown, float time, float limit) {
    for (int axis = 0; axis < Vector::length(); ++axis) {
        value[axis] = ValueUpAndDown(value[axis], dir[axis], moveUp, moveDown, time, false, limit);
    }
    return value;
}

}  // namespace

float GetSmoothRatio(float value) {
    return Clamp01(CosineEase(Clamp01(value)));
}

float GetSmoothRatio(float part, float whole, float defaultValue, bool isSmooth) {
    if (whole <= 0) return defaultValue;
    const float ratio = Clamp01(part / whole);
    return isSmooth ? GetSmoothRatio(ratio) : ratio;
}

float ExpRatio(float value, float expRatio) {
    const float exponent = std::max(expRatio, 0.0f);
    // Each power has a weight that peaks at its own exponent and falls to 0 one unit away. For
    // 1.25 the square weighs 0.75 and the cube 0.25, so a value of 0.5 gives 0.1875 + 0.03125 =
    // 0.21875.
    const auto weight = [exponent](float peak) { return Clamp01(1 - std::abs(exponent - peak)); };
    return value * weight(0) + value * value * weight(1) + value * value * value * weight(2);
}

float ExpRatio(float value, float limit, float expRatio) {
    if (limit == 0) return value;
    const float size = std::abs(limit);
    const float ratio = Clamp01(value / size);
    // With `expRatio` 1, a value of 5 gives 2.5 for the limit 10 and 7.5 for the limit -10. The
    // result is not negative in either case.
    return size * (limit > 0 ? Clamp01(ExpRatio(ratio, expRatio)) : 1 - Clamp01(ExpRatio(1 - ratio, expRatio)));
}

float GetSmoothExpRatio(float value, float expRatio) {
    const float ratio = Clamp01(value);
    const float easeIn = Clamp01(ExpRatio(ratio, expRatio));
    const float easeOut = Clamp01(1 - ExpRatio(1 - ratio, expRatio));
    // The blend weight is itself eased, so the start follows the ease in and the end the ease out.
    // With `expRatio` 1 the middle blends 0.25 and 0.75 evenly into 0.5.
    return Engine::Lerp(easeIn, easeOut, GetSmoothRatio(ratio));
}

float GetHalfLoopRatio(float value) {
    // Rounding can put the sine of Pi slightly below zero, which the outer clamp removes.
    return Clamp01(std::sin(Pi * Clamp01(value)));
}

float GetLoopRatio(float time, float loopTime, float defaultValue, bool isSmooth) {
    if (loopTime <= 0) return defaultValue;
    // The phase counts half loops: with a `loopTime` of 2, time 1.5 has phase 1.5, which folds
    // back to 0.5. As fmod keeps the sign of its argument, the folding relies on a time that is
    // not negative.
    const float phase = std::fmod(time / (loopTime / 2), 2.0f);
    const float triangle = phase >= 1 ? 2 - phase : phase;
    return isSmooth ? CosineEase(triangle) : triangle;
}

float GetCutBackRatioOnUpdateDeltaTime(float cutTime) {
    if (cutTime <= 0) return 0;
    // A frame of 0.02 s with a `cutTime` of 0.1 s keeps 0.8. A frame longer than `cutTime` keeps
    // nothing instead of turning the sign.
    return std::max(0.0f, 1 - Engine::Scene::Current().Time().FrameSeconds / cutTime);
}

float GetPercentOfPoweredValue(float value, float min, float max, int power) {
    // The ends are settled first, so the division has a positive divisor and the root an argument
    // between 0 and 1. On a scale from 0 to 100 with `power` 1, the value 25 gives 50 percent.
    if (value <= min || min >= max) return 0;
    if (value >= max) return 100;
    float ratio = (value - min) / (max - min);
    for (int i = 0; i < power; ++i) ratio = std::sqrt(ratio);
    return ratio * 100;
}

float GetPoweredValue(float percent, float min, float max, int power) {
    if (percent <= 0 || min >= max) return min;
    if (percent >= 100) return max;
    float ratio = percent / 100;
    // `power` counts squarings and is not an exponent: 2 raises the ratio to the fourth power.
    for (int i = 0; i < power; ++i) ratio *= ratio;
    return Engine::Lerp(min, max, ratio);
}

float MoveLerp(float value, float target, float step) {
    // min and max stop the step at the target, so a value near it cannot swing from side to side.
    if (value < target) return std::min(value + step, target);
    if (value > target) return std::max(value - step, target);
    return value;
}

float ValueTo(float value, float target, float timeUp, float timeDown, float time) {
    // This comes before the test for an immediate jump, so a frame without elapsed time leaves the
    // value alone even then. With 0.5 s per unit, a step of 0.1 s moves by 0.2.
    if (time <= 0) return value;
    const float timePerUnit = value < target ? timeUp : timeDown;
    return timePerUnit <= 0 ? target : MoveLerp(value, target, time / timePerUnit);
}

// Only the sign of `dir` counts, and reversing also uses `moveUp`. The bound applies on the side
// being moved towards: with a limit of 10, a value of 12 drops to 10 at once when pushed up, but
// without a direction it slows down by `moveDown` from 12.
float ValueUpAndDown(float value, float dir, float moveUp, float moveDown, float time, bool, float limit) {
    const float bound = limit == 0 ? Engine::Infinity : limit;
    if (dir < 0) return std::max(value - moveUp * time, -bound);
    if (dir > 0) return std::min(value + moveUp * time, bound);
    return MoveLerp(value, 0, moveDown * time);
}

Vec2 ValueUpAndDown(const Vec2& value, const Vec2& dir, float moveUp, float moveDown, float time, bool hasLimit,
                    float limit, bool limitIsMagnitude) {
    if (!hasLimit || !limitIsMagnitude) return EachAxisUpAndDown(value, dir, moveUp, moveDown, time, limit);
    // Shrinking the length keeps the heading, whereas slowing each axis alone would bend it as the
    // shorter one reached zero first. With a slowdown of 1, (3, 4) becomes (2.4, 3.2). Normalizing
    // `dir` makes a diagonal push as strong as a straight one.
    const Vec2 moved = IsZero(dir) ? Engine::Normalized(value) * MoveLerp(glm::length(value), 0, moveDown * time)
                                   : value + Engine::Normalized(dir) * (moveUp * time);
    return LimitLength(moved, limit);
}

Vec3 ValueUpAndDown(const Vec3& value, const Vec3& dir, float moveUp, float moveDown, float time, bool hasLimit,
                    float limit, bool limitIsMagnitude) {
    // Unlike the 2D form, each axis gets the full `moveUp` step, so a diagonal push gains more
    // length until the limit cuts it.
    const Vec3 moved = EachAxisUpAndDown(value, dir, moveUp, moveDown, time, limit);
    return hasLimit && limitIsMagnitude ? LimitLength(moved, limit) : moved;
}

float SpeedUpAndDown(float speed, float dir, float accUp, float accDown, float time, float limit) {
    return ValueUpAndDown(speed, dir, accUp, accDown, time, false, limit);
}

Vec2 SpeedUpAndDown(const Vec2& speed, const Vec2& dir, float accUp, float accDown, float time, float limit,
                    bool limitIsMagnitude) {
    // A limit of 0 has to go the per-axis way, where it means unlimited; as a magnitude it would
    // shorten the vector to nothing.
    return ValueUpAndDown(speed, dir, accUp, accDown, time, limit > 0, limit, limitIsMagnitude);
}

Vec3 SpeedUpAndDown(const Vec3& speed, const Vec3& dir, float accUp, float accDown, float time, float limit,
                    bool limitIsMagnitude) {
    return ValueUpAndDown(speed, dir, accUp, accDown, time, limit > 0, limit, limitIsMagnitude);
}

float FitValueIntoLimits(float a0, float a1, float l0, float l1, float dir) {
    // Negating everything turns lower bounds into upper ones, so the rest handles one direction
    // only.
    if (dir < 0) return -FitValueIntoLimits(-a0, -a1, -l0, -l1, 1);
    if (a0 >= l1) return l1;
    if (l1 <= l0) return std::min(a1, l1);
    if (a1 <= l0) return a1;
    // The further the wanted value lies between the limits, the smaller the share of the step that
    // is taken. From 8 towards 15 with limits 10 and 20, the depth is 0.5 and the share 0.75,
    // which gives 13.25. From depth 1 on, the share is 0 and the value stays at `a0`.
    const float depth = (a1 - l0) / (l1 - l0);
    return std::min(Engine::Lerp(a0, a1, std::max(0.0f, 1 - depth * depth)), l1);
}

float GetLerpBySmooth(float ratioLast, float curveRatio, float curveOffset, float time, float currentTime,
                      float curveTime, float correctionTime) {
    // GetSmoothRatio is overloaded, so the lambda is needed to select the form with one argument.
    const auto ease = [](float ratio) { return GetSmoothRatio(ratio); };
    return GetLerpOnCurve(ratioLast, ease, curveRatio, curveOffset, time, currentTime, curveTime, correctionTime);
}

float GetLerpOnCurve(float ratioLast, const std::function<float(float)>& curve, float curveRatio, float curveOffset,
                     float time, float currentTime, float curveTime, float correctionTime) {
    const auto valueAt = [&](float moment) {
        const float ratio = curveTime > 0 ? moment / curveTime : 1;
        return (curve ? curve(ratio) : ratio) * curveRatio + curveOffset;
    };
    const float now = valueAt(currentTime);
    // Once the curve has run out, its value is returned as it is and what remains of the gap is
    // dropped.
    if (correctionTime <= 0 || currentTime >= curveTime) return now;
    const float gap = valueAt(currentTime - time) - ratioLast;
    // Capping the correction at half the curve's time leaves room to approach the curve before it
    // ends. With a `curveTime` of 2, a `correctionTime` of 0.5 and a step of 0.1, the share is
    // 0.2, so a gap of 0.4 shrinks to 0.32. The caller passes the result back as `ratioLast`, and
    // the next step reduces what is left.
    const float closedShare = Clamp01(time / std::min(correctionTime, curveTime / 2));
    return now - (1 - closedShare) * gap;
}

float GetAngle360(float angle) {
    // fmod keeps the sign, so negative angles are measured back from 360: -90 gives 270.
    return angle < 0 ? 360 - std::fmod(-angle, 360.0f) : std::fmod(angle, 360.0f);
}

float GetAngle180(float angle) {
    // Angles already in range pass unchanged, so -180 and 180 both stay as they are. Others are
    // shifted by half a turn and back: 270 becomes 450, then 90, then -90.
    return std::abs(angle) <= 180 ? angle : GetAngle360(angle + 180) - 180;
}

Vec3 GetAngles360(const Vec3& angles) {
    return {GetAngle360(angles.x), GetAngle360(angles.y), GetAngle360(angles.z)};
}

Vec3 GetAngles180(const Vec3& angles) {
    return {GetAngle180(angles.x), GetAngle180(angles.y), GetAngle180(angles.z)};
}

float GetAngleMoveTo(float angle0, float angle1, float dir) {
    if (dir == 0) return GetAngle180(angle1 - angle0);
    const float from = GetAngle360(angle0);
    const float to = GetAngle360(angle1);
    const float turn = dir > 0 ? to - from : from - to;
    // From 350 to 10 the difference is -340 for a positive `dir`, which wraps to 20; for a
    // negative one it is 340.
    return turn < 0 ? turn + 360 : turn;
}

float GetAngle(const Vec2& vector) {
    if (IsZero(vector)) return 0;
    // Unlike the arc cosine, the arc tangent keeps its precision next to the x axis.
    const float angle = glm::degrees(std::abs(std::atan2(vector.y, vector.x)));
    // A vector just below the x axis has so small an angle that 360 minus it can round to 360,
    // which fmod turns into 0.
    return vector.y < 0 ? std::fmod(360 - angle, 360.0f) : angle;
}

Vec2 GetDirection(float angle) {
    const float radians = glm::radians(angle);
    return {std::cos(radians), std::sin(radians)};
}

Vec2 Rotate2D(float angle, const Vec2& p) {
    const Vec2 axis = GetDirection(angle);
    return {p.x * axis.x - p.y * axis.y, p.x * axis.y + p.y * axis.x};
}

// Both read `vOriginal` before they write, so that a caller may pass it as one of the results too.
void GetPP3(Vec3& vParallel, Vec3& vPerpendicular, const Vec3& vOriginal, const Vec3& dirUnit) {
    const Vec3 whole = vOriginal;
    GetP3(vParallel, whole, dirUnit);
    vPerpendicular = whole - vParallel;
}

void GetPP2(Vec2& vParallel, Vec2& vPerpendicular, const Vec2& vOriginal, const Vec2& dirUnit) {
    const Vec2 whole = vOriginal;
    GetP2(vParallel, whole, dirUnit);
    vPerpendicular = whole - vParallel;
}

void GetP3(Vec3& vParallel, const Vec3& vOriginal, const Vec3& dirUnit) {
    // The dot product gives the true length along the direction only for a unit vector; a
    // `dirUnit` of length 2 would make the result four times too long.
    vParallel = dirUnit * glm::dot(vOriginal, dirUnit);
}

void GetP2(Vec2& vParallel, const Vec2& vOriginal, const Vec2& dirUnit) {
    vParallel = dirUnit * glm::dot(vOriginal, dirUnit);
}

void GetDistance(float& distanceP, float& distancePP, const Vec3& from, const Vec3& to, const Vec3& dirUnit) {
    const Vec3 offset = to - from;
    // With a zero direction the dot product would be 0 and the whole distance would count as
    // across, so this case is handled apart.
    if (IsZero(dirUnit)) {
        distanceP = glm::length(offset);
        distancePP = 0;
        return;
    }
    distanceP = glm::dot(offset, dirUnit);
    distancePP = glm::length(offset - dirUnit * distanceP);
}

Vec2 Abs(const Vec2& vector) {
    return glm::abs(vector);
}

Vec3 Abs(const Vec3& vector) {
    return glm::abs(vector);
}

Engine::Mat4 TSR(const Vec3& offset, const Vec3& angles, const Vec3& scale) {
    return Engine::ComposeMatrix(offset, Engine::FromEuler(angles), scale);
}

Rect RectEnclose(const Rect& r1, const Rect& r2) {
    // When neither has an area, `r2` is returned as it is.
    if (!HasArea(r1)) return r2;
    if (!HasArea(r2)) return r1;
    return Rect::FromMinMax(glm::min(r1.Min(), r2.Min()), glm::max(r1.Max(), r2.Max()));
}

Rect RectSubtract(const Rect& r1, const Rect& r2) {
    // For separate rectangles the lower corner computed here passes the upper one on some axis,
    // which HasArea then rejects.
    const Rect overlap = Rect::FromMinMax(glm::max(r1.Min(), r2.Min()), glm::min(r1.Max(), r2.Max()));
    return HasArea(overlap) ? overlap : Rect{};
}

float RectOverlapping(const Rect& rect, const Rect& containerRect, const Vec2& dir, float dirCompMin) {
    if (!HasArea(rect) || !HasArea(containerRect)) return 0;
    float share = 1;
    for (int axis = 0; axis < 2; ++axis) {
        float low = rect.Min()[axis];
        float high = rect.Max()[axis];
        // Moving towards + on an axis clips only the high edge, and moving towards - only the low
        // one; within `dirCompMin` of 0 both are clipped. A span of 0 to 10 in a container from 5
        // to 8 has a share of 0.3 at rest, but 0.8 while moving towards +.
        if (dir[axis] <= dirCompMin) low = std::max(low, containerRect.Min()[axis]);
        if (dir[axis] >= -dirCompMin) high = std::min(high, containerRect.Max()[axis]);
        share *= Clamp01((high - low) / rect.Size()[axis]);
    }
    return share;
}

float CircleDistanceToRect(const Rect& rect, const Vec2& circlePos, float circleRadius) {
    if (!HasArea(rect)) return 0;
    // Each component is positive outside the rectangle on that axis and negative inside. If both
    // are positive, the nearest point is a corner and the diagonal counts; otherwise the larger
    // one is the distance to the nearest edge. For a square from 0 to 10 and a centre at (13, 14)
    // this is (3, 4), so 5, and a radius of 2 gives 1.5.
    const Vec2 outside = glm::max(rect.Min() - circlePos, circlePos - rect.Max());
    const float distance = outside.x > 0 && outside.y > 0 ? glm::length(outside) : std::max(outside.x, outside.y);
    return circleRadius > 0 ? (distance - circleRadius) / circleRadius : distance;
}

Vec3 GetRGB(const Engine::Color& color) {
    return {color.R, color.G, color.B};
}

Engine::Color ChangeRGB(const Engine::Color& color, const Vec3& rgb) {
    return GetColor(rgb, color.A);
}

Engine::Color GetColor(const Vec3& rgb, float a) {
    return {rgb.x, rgb.y, rgb.z, a};
}

int Clamp(int value, int min, int max) {
    return Engine::Clamp(value, min, max);
}

int BitCount(int n) {
    // std::popcount takes unsigned types only; the cast makes a negative number count the bits of
    // its two's complement, so -1 counts them all.
    return std::popcount(static_cast<unsigned>(n));
}

int BitIndex(int n) {
    // For 0, countr_zero would return the width of the type, which could pass for an index. 12
    // gives 2.
    return n == 0 ? -1 : std::countr_zero(static_cast<unsigned>(n));
}

}  // namespace Corvand::Common::Toolkit
