#pragma once

#include <algorithm>
#include <span>
#include <string>

#include "framework/Plugins/Carvex/Tuple3d.h"

namespace Carvex {

/// An axis-aligned box. It starts empty and then overlaps nothing.
struct Bound {
    static constexpr double TOL = PlaneTolerance;

    double xMax = -HUGE_VAL;
    double xMin = HUGE_VAL;
    double yMax = -HUGE_VAL;
    double yMin = HUGE_VAL;
    double zMax = -HUGE_VAL;
    double zMin = HUGE_VAL;

    Bound() = default;
    Bound(const Point3d& p1, const Point3d& p2, const Point3d& p3) {
        checkVertex(p1);
        checkVertex(p2);
        checkVertex(p3);
    }
    explicit Bound(std::span<const Point3d> points);

    /// Widens the box to hold `p`.
    void checkVertex(const Point3d& p) {
        xMax = std::max(xMax, p.x);
        xMin = std::min(xMin, p.x);
        yMax = std::max(yMax, p.y);
        yMin = std::min(yMin, p.y);
        zMax = std::max(zMax, p.z);
        zMin = std::min(zMin, p.z);
    }

    /// Boxes that come within TOL of each other overlap.
    bool overlap(const Bound& b) const {
        return xMin <= b.xMax + TOL && xMax >= b.xMin - TOL && yMin <= b.yMax + TOL && yMax >= b.yMin - TOL &&
               zMin <= b.zMax + TOL && zMax >= b.zMin - TOL;
    }

    Point3d getMin() const { return {xMin, yMin, zMin}; }
    Point3d getMax() const { return {xMax, yMax, zMax}; }
    std::string toString() const;
};

}  // namespace Carvex
