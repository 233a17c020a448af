/*
 * Holds the longer calculations for rectangles, boxes and planes. Both ways of making a plane end
 * in FromNormalAndPoint, which scales the normal to unit length so that SignedDistance and
 * Intersect measure true distances.
 */
#include "engine/Core/Geometry.h"

#include <fmt/format.h>

namespace Engine {

std::string ToString(const Rect& rect) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.X, rect.Y, rect.Width, rect.Height);
}

Rect Rect::Around(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Vec2 min = points.front();
    Vec2 max = min;
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return FromMinMax(min, max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 extents;
    // Absolute values keep the extents positive whichever way an axis turns. A quarter turn about
    // z changes extents (2, 1, 0) to (1, 2, 0).
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(matrix[axis])) * Extents[axis];
    return {MultiplyPoint(matrix, Center), extents};
}

Plane Plane::FromNormalAndPoint(const Vec3& normal, const Vec3& point) {
    const Vec3 unit = Normalized(normal);
    return {unit, -glm::dot(unit, point)};
}

Plane Plane::FromPoints(const Vec3& a, const Vec3& b, const Vec3& c) {
    return FromNormalAndPoint(glm::cross(b - a, c - a), a);
}

std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float approach = glm::dot(Normal, ray.Direction);
    // Written as a negated "greater than" so that NaN also counts as no hit.
    if (!(std::abs(approach) > 1e-7f)) return std::nullopt;
    return -SignedDistance(ray.Origin) / approach;
}

}  // namespace Engine
