/*
 * Lines are built from the planes of two faces, then measured and met as a point plus t times a
 * direction. The two-face constructor leaves the point empty when the planes are parallel within
 * TOL, so getPoint must be checked before anything is measured. That constructor alone normalizes;
 * the intersection methods divide out whatever length the direction has.
 */
#include "framework/Plugins/Carvex/Line.h"

#include "framework/Plugins/Carvex/Face.h"
#include "framework/Plugins/Carvex/Helper.h"

namespace Carvex {

Line::Line(const Face& face1, const Face& face2) : mDirection(cross(face1.getNormal(), face2.getNormal())) {
    if (mDirection.length() < TOL) return;

    const auto& [a, p] = face1.getPlane();
    const auto& [b, q] = face2.getPlane();
    const Vector3d& d = mDirection;
    // The point is where the line crosses a coordinate plane.
    if (std::abs(d.x) > TOL) {
        // The planes are a·x = p and b·x = q. For z = 1 and y = 2, d is (-1, 0, 0) and the point
        // (0, 2, 1).
        mPoint = {0, (p * b.z - q * a.z) / d.x, (q * a.y - p * b.y) / d.x};
    } else if (std::abs(d.y) > TOL) {
        mPoint = {(q * a.z - p * b.z) / d.y, 0, (p * b.x - q * a.x) / d.y};
    } else if (d.z != 0) {
        mPoint = {(p * b.y - q * a.y) / d.z, (q * a.x - p * b.x) / d.z, 0};
    }
    // The divisions above need the raw cross product, so its length becomes 1 last.
    mDirection.normalize();
}

double Line::computePointToPointDistance(const Point3d& p) const {
    const Vector3d offset = p - mPoint.value();
    return offset.dot(mDirection) < 0 ? -offset.length() : offset.length();
}

std::optional<Point3d> Line::computePlaneIntersection(const Vector3d& normal, const Point3d& planePoint) const {
    const double height = normal.dot(mPoint.value()) - normal.dot(planePoint);
    const double approach = normal.dot(mDirection);
    if (std::abs(approach) < TOL) return std::abs(height) < TOL ? mPoint : std::nullopt;
    return *mPoint + mDirection * (-height / approach);
}

std::optional<Point3d> Line::computeLineIntersection(const Line& other) const {
    // p + t·d = q + s·e gives t·(d × e) = (q − p) × e; any axis on which d × e is not 0 yields t.
    const Vector3d determinants = cross(mDirection, other.mDirection);
    // value() throws here if either point is missing, before the unchecked *mPoint below.
    const Vector3d numerators = cross(other.mPoint.value() - mPoint.value(), other.mDirection);
    for (int axis : {2, 1, 0}) {
        if (std::abs(determinants[axis]) > TOL) return *mPoint + mDirection * (numerators[axis] / determinants[axis]);
    }
    return std::nullopt;
}

void Line::perturbDirection() {
    constexpr double MaxNudge = 1e-5;
    // Each component can only grow, by less than 1e-5, and the length is not reset to 1.
    for (double* component : {&mDirection.x, &mDirection.y, &mDirection.z}) *component += Helper::random() * MaxNudge;
}

std::string Line::toString() const {
    return "Direction: " + mDirection.toString() + "\nPoint: " + (mPoint ? mPoint->toString() : "");
}

}  // namespace Carvex
