#pragma once

#include <optional>
#include <string>

#include "framework/Plugins/Carvex/Tuple3d.h"

namespace Carvex {

class Face;

/// A point and a direction of any length. Measuring on a line without a point throws std::bad_optional_access.
class Line {
public:
    static constexpr double TOL = PlaneTolerance;

    Line() = default;
    Line(const Vector3d& direction, const Point3d& point) : mPoint(point), mDirection(direction) {}
    /// The line in which the planes of two faces meet, with a direction of length 1. Parallel planes give no point.
    Line(const Face& face1, const Face& face2);

    Line Clone() const { return *this; }

    std::optional<Point3d> getPoint() const { return mPoint; }
    void setPoint(const Point3d& point) { mPoint = point; }
    Vector3d getDirection() const { return mDirection; }
    void setDirection(const Vector3d& direction) { mDirection = direction; }

    /// The distance from the line's point to `p`, negative if `p` lies behind it.
    double computePointToPointDistance(const Point3d& p) const;
    /// None if the line runs beside the plane; its own point if it lies in it.
    std::optional<Point3d> computePlaneIntersection(const Vector3d& normal, const Point3d& planePoint) const;
    /// For two lines in one plane; none if they are parallel.
    std::optional<Point3d> computeLineIntersection(const Line& other) const;

    /// Turns the direction by a tiny random amount.
    void perturbDirection();

    std::string toString() const;

private:
    std::optional<Point3d> mPoint;
    Vector3d mDirection;
};

}  // namespace Carvex
