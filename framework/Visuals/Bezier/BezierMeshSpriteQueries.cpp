// What a BezierMeshSprite answers about places along its chain.

#include <algorithm>
#include <utility>

#include "framework/Common/Toolkit/Maths.h"
#include "framework/Visuals/Bezier/BezierMeshSprite.h"

namespace Corvand::Visuals {

using Common::Toolkit::GetSmoothRatio;
using Common::Toolkit::IsZero;
using Engine::Clamp01;
using Engine::Normalized;
using Engine::Vec3;

namespace {

// Caps how far a probe reaches along the chain's parameter, since a wide one cuts across bends and
// blurs the direction.
constexpr float MaxTangentStep = 0.1f;

/// The way that the chain leaves a node, as its handles say; zero when it has none.
Vec3 HeadingOf(const Common::BezierPoint& node) {
    // A handle points away from its node, so the incoming one is negated to point onwards.
    return Normalized(IsZero(node.HNext) ? -node.HPrev : node.HNext);
}

float CacheShare(const BezierMeshSprite_Line& line, int entry) {
    return static_cast<float>(entry) / static_cast<float>(line.CacheResolution);
}

float SquaredLength(const Vec3& vector) {
    return glm::dot(vector, vector);
}

}  // namespace

// Clamps `t` before finding its line and the sum after adding `offset`. The offset is walked from
// that line through joined neighbours, so it stops at a break in the chain instead of jumping over
// it. An empty chain gives a Place whose `On` is null, which callers must check.
BezierMeshSprite::Place BezierMeshSprite::Locate(float t, float offset) {
    RefreshLinesOrder();
    if (mLines.empty()) return {};
    t = Clamp01(t);
    // The binary search relies on the lines being ordered by T1. A time on a joint goes to the
    // earlier line: with ranges 0 to 0.5 and 0.5 to 1, 0.5 is the end of the first.
    const auto first = std::ranges::partition_point(mLines, [t](const auto& line) { return line->T1 < t; });
    return WalkTo(first == mLines.end() ? *mLines.back() : **first, Clamp01(t + offset));
}

// Steps from line to line until one holds `t`, or stops at the nearer end of the last line it can
// reach. It doesn't refresh the order, so callers do that first. From a line over 0 to 0.4, joined
// to one over 0.4 to 1, a `t` of 0.7 gives the second line at share 0.5.
BezierMeshSprite::Place BezierMeshSprite::WalkTo(const Line& start, float t) const {
    const Line* line = &start;
    while (t < line->T0 || t > line->T1) {
        const bool isForwards = t > line->T1;
        const Line* neighbour = JoinedNeighbour(line->LineIndex, isForwards ? 1 : -1);
        if (!neighbour) return {line, isForwards ? 1.0f : 0.0f};
        line = neighbour;
    }
    // Testing the end first also keeps a line with T0 equal to T1 from dividing by zero.
    return {line, t >= line->T1 ? 1 : Clamp01((t - line->T0) / (line->T1 - line->T0))};
}

// Takes the direction between two points, one probe before and one after the place. The probes
// cross joints, so joined lines get a shared tangent there. `place.On` must be set; a step of 0 or
// less means TangentStep.
Vec3 BezierMeshSprite::TangentAt(const Place& place, float step) const {
    const Line& line = *place.On;
    const float probe = std::min(step > 0 ? step : TangentStep, MaxTangentStep);
    const float t = line.TimeAt(place.TLine);
    const Place back = WalkTo(line, Clamp01(t - probe));
    const Place front = WalkTo(line, Clamp01(t + probe));

    // Where the chain ends, a probe has nowhere to go and the handles know better.
    Vec3 heading;
    if (place.TLine <= 0 && back.On == &line) heading = HeadingOf(*line.P0);
    if (place.TLine >= 1 && front.On == &line) heading = HeadingOf(*line.P1);
    return IsZero(heading) ? Normalized(front.Point() - back.Point()) : heading;
}

// Blends the sizes of the line's two nodes, then scales each axis by the sprite's own Size.
Vec3 BezierMeshSprite::SizeAt(const Place& place) const {
    return Size * Engine::Lerp(place.On->P0->Size, place.On->P1->Size, GetSmoothRatio(place.TLine));
}

Engine::Color BezierMeshSprite::ColorAt(const Place& place) const {
    return Color() * Engine::Lerp(place.On->P0->Color, place.On->P1->Color, GetSmoothRatio(place.TLine));
}

// On an empty chain it returns false, with `lineIndex` set to -1.
bool BezierMeshSprite::GetLineAt(int& lineIndex, float& tLine, float t, float offset) {
    const Place place = Locate(t, offset);
    lineIndex = place.On ? place.On->LineIndex : -1;
    tLine = place.TLine;
    return place.On != nullptr;
}

// Refreshes first, because T0 and T1 follow from the order of the lines. Without a line the answer
// is 0.
float BezierMeshSprite::GetTimeAt(int lineIndex, float tLine) {
    RefreshLinesOrder();
    const Line* line = LineOrLast(lineIndex);
    return line ? line->TimeAt(tLine) : 0;
}

Vec3 BezierMeshSprite::GetPointAt(float t, float offset) {
    const Place place = Locate(t, offset);
    return place.On ? place.Point() : Vec3();
}

Vec3 BezierMeshSprite::GetWorldPointAt(float t) {
    return GetTransform().PointToWorld(GetPointAt(t));
}

Vec3 BezierMeshSprite::GetTangentAt(float t, float step) {
    const Place place = Locate(t);
    return place.On ? TangentAt(place, step) : Vec3();
}

Vec3 BezierMeshSprite::GetSizeAt(float t) {
    const Place place = Locate(t);
    return place.On ? SizeAt(place) : Vec3(1);
}

Engine::Color BezierMeshSprite::GetColorAt(float t) {
    const Place place = Locate(t);
    return place.On ? ColorAt(place) : Engine::Color::White();
}

// Samples the line in the sprite's local space, and only after its cache was marked dirty.
void BezierMeshSprite::RefreshPointsAndTangentsCache(Line& line) {
    RefreshLinesOrder();
    if (!std::exchange(line.IsCacheDirty, false)) return;
    if (std::ssize(line.CachePoints) < line.CacheResolution) {
        // Grows by a fifth more than needed, 50 entries becoming 60, so small increases later need
        // no new allocation. The buffers never shrink, so readers must stop at CacheResolution,
        // not at the vector's size.
        line.CachePoints.resize(line.CacheResolution * 120 / 100);
        line.CacheTangents.resize(line.CachePoints.size());
    }
    for (int entry = 0; entry < line.CacheResolution; ++entry) {
        const Place place{&line, CacheShare(line, entry)};
        line.CachePoints[entry] = place.Point();
        line.CacheTangents[entry] = TangentAt(place, TangentStep);
    }
}

// Scans the cached samples of every line, so the result is as fine as the cache and isn't refined
// between entries. On a tie the earliest sample wins, and -1 means that nothing was found.
// `distanceOf` only has to rank points, so squared distances will do.
template <class Distance>
float BezierMeshSprite::FindNearest(const Distance& distanceOf) {
    float nearestTime = -1;
    float nearest = Engine::Infinity;
    for (const auto& line : mLines) {
        RefreshPointsAndTangentsCache(*line);
        for (int entry = 0; entry < line->CacheResolution; ++entry) {
            if (const float distance = distanceOf(line->CachePoints[entry]); distance < nearest) {
                nearest = distance;
                nearestTime = line->TimeAt(CacheShare(*line, entry));
            }
        }
    }
    return nearestTime;
}

float BezierMeshSprite::GetNearestToPoint(const Vec3& point) {
    return FindNearest([&](const Vec3& entry) { return SquaredLength(entry - point); });
}

float BezierMeshSprite::GetNearestToWorldPoint(const Vec3& point) {
    // Measured in the world, since a scaled or parented sprite stretches local distances unevenly.
    const Engine::Transform& transform = GetTransform();
    return FindNearest([&](const Vec3& entry) { return SquaredLength(transform.PointToWorld(entry) - point); });
}

// With `isOnPlane` the samples are projected onto the plane and ranked by distance from `point`
// there, which needs a normal of unit length; otherwise by height above or below it. For a plane
// through the origin with normal (0, 1, 0), the sample (3, 4, 0) scores 9 or 4.
float BezierMeshSprite::GetNearestToPlane(const Vec3& point, const Vec3& normal, bool isOnPlane) {
    return FindNearest([&](const Vec3& entry) {
        const float height = glm::dot(normal, entry - point);
        return isOnPlane ? SquaredLength(entry - normal * height - point) : std::abs(height);
    });
}

float BezierMeshSprite::GetNearestToWorldPlane(const Vec3& point, const Vec3& normal, bool isOnPlane) {
    // The plane lies in the world, its normal too: the cache is brought out to it.
    const Engine::Transform& transform = GetTransform();
    return FindNearest([&](const Vec3& entry) {
        const Vec3 worldEntry = transform.PointToWorld(entry);
        const float height = glm::dot(normal, worldEntry - point);
        return isOnPlane ? SquaredLength(worldEntry - normal * height - point) : std::abs(height);
    });
}

}  // namespace Corvand::Visuals
