/*
 * Does the geometry of cameras: conversions between world, viewport and clip space, a box test
 * against a projection, and the sun's view for a shadow map. View's constructor clamps the lens,
 * and the projections rely on the positive size and the Far beyond Near that this gives.
 * Conversions, projection and shadow fitting all take the picture's extent at a depth from
 * HalfSizeAt.
 */
#include "engine/Rendering/View.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float Tiny = 1e-4f;
constexpr float Huge = 1e7f;

}  // namespace

Rect PixelRectOf(const Rect& viewport, const Vec2i& targetSize) {
    // Edges are rounded, not sizes, so two viewports that meet at 0.5 on a target 101 pixels wide
    // both round 50.5 and leave no gap.
    const auto toPixels = [&](const Vec2& share) {
        return glm::round(Vec2(Clamp01(share.x), Clamp01(share.y)) * Vec2(targetSize));
    };
    const Vec2 min = toPixels(viewport.Min());
    return Rect::FromMinMax(min, glm::max(min, toPixels(viewport.Max())));
}

View::View(const Vec3& position, const Quat& rotation, const Lens& lens)
    : mPosition(position), mRotation(rotation), mLens(lens) {
    mLens.HalfHeight = Clamp(lens.HalfHeight, Tiny, Huge);
    mLens.Aspect = Clamp(lens.Aspect, Tiny, Huge);
    mLens.Near = Clamp(lens.Near, lens.IsOrthographic ? -Huge : Tiny, Huge);
    // Needs the clamped Near. The gap grows with Near, because a fixed 1e-4 would be lost to float
    // rounding; at 1e7 it is about 1000.
    mLens.Far = Clamp(lens.Far, mLens.Near + Tiny * (1 + std::abs(mLens.Near)), 2 * Huge);
}

Vec2 View::HalfSizeAt(float depth) const {
    return Vec2(mLens.Aspect, 1) * mLens.HalfHeight * (mLens.IsOrthographic ? 1 : depth);
}

Vec3 View::ViewportToWorld(const Vec3& point) const {
    return mPosition + mRotation * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
}

Vec3 View::WorldToViewport(const Vec3& point) const {
    const Vec3 local = glm::conjugate(mRotation) * (point - mPosition);
    // In perspective the first two divisors are 0 at depth 0. The z is divided by 1 and stays the
    // depth.
    return DivideOrZero(local, {HalfSizeAt(local.z) * 2.0f, 1}) + Vec3(0.5f, 0.5f, 0);
}

Mat4 View::WorldToClip() const {
    const Vec2 half = HalfSizeAt(mLens.Near);
    const Mat4 projection = mLens.IsOrthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, mLens.Near, mLens.Far)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, mLens.Near, mLens.Far);
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(mRotation)), -mPosition);
}

Mat4 View::SkyToClip() const {
    constexpr float FlatViewHalfHeight = 0.577f;  // A field of view of 60 degrees.
    const float halfHeight = mLens.IsOrthographic ? FlatViewHalfHeight : mLens.HalfHeight;
    // Placed at the origin, so moving the viewer does not move the sky; Near and Far are the Lens
    // defaults.
    return View({}, mRotation, {.HalfHeight = halfHeight, .Aspect = mLens.Aspect}).WorldToClip();
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (std::size_t i = 0; i < mPlanes.size(); ++i) {
        const Vec4& axis = rows[static_cast<int>(i / 2)];
        // A point is inside where -w <= x <= w, so w + x and w - x must not be negative; likewise
        // for y and z.
        mPlanes[i] = i % 2 == 0 ? rows[3] + axis : rows[3] - axis;
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return std::ranges::all_of(mPlanes, [&](const Vec4& plane) {
        // Tests the box corner furthest along the normal. The sign alone counts, so planes need no
        // unit length.
        return glm::dot(plane, Vec4(box.Center, 1)) + glm::dot(glm::abs(Vec3(plane)), box.Extents) >= 0;
    });
}

View FitShadowView(const View& viewer, const Quat& sunRotation, float distance, int mapSize, float minPixelSize) {
    // The smallest sphere around the corners of the viewer's frustum, cut off at the distance.
    const float near = viewer.GetLens().Near;
    const float far = Clamp(distance, near + Tiny * (1 + std::abs(near)), viewer.GetLens().Far);
    const float nearReach = glm::length(viewer.HalfSizeAt(near)), farReach = glm::length(viewer.HalfSizeAt(far));
    const float widening = (farReach * farReach - nearReach * nearReach) / (far - near);
    // The depth on the view axis that is equally far from the near and far corners. With near 1,
    // far 3 and reaches of 0.5 and 1.5, widening is 1 and depth 2.5, about 1.58 from both. A wide
    // view would push it past the far plane, so it stops there and the far corners set the radius.
    const float depth = std::min((near + far + widening) / 2, far);
    const float radius = std::hypot(far - depth, farReach);

    // The margin covers the move to whole pixels and the reach of the filter.
    constexpr int MarginPixels = 8;
    const float pixelSize = std::max(2 * radius / static_cast<float>(mapSize - MarginPixels), minPixelSize);
    // Taken into the sun's axes, since the map's pixels line up with those; the result is turned
    // back into the world below.
    const Vec3 center = glm::conjugate(sunRotation) * (viewer.Position() + viewer.Forward() * depth);
    const Vec3 snapped = glm::round(center / pixelSize) * pixelSize;
    // Things outside the view cast shadows into it, so the box reaches further towards the sun.
    return {sunRotation * snapped,
            sunRotation,
            {.IsOrthographic = true,
             .HalfHeight = pixelSize * static_cast<float>(mapSize) / 2,
             .Near = -3 * radius - pixelSize,
             .Far = radius + pixelSize}};
}

}  // namespace Engine
