#pragma once

#include "framework/Plugins/Carvex/Tuple3d.h"

namespace Carvex {

struct Plane {
    Vector3d normal;    ///< Of length 1.
    double offset = 0;  ///< normal · p for every point p of the plane.

    /// Positive on the side that the normal points to.
    double distance(const Point3d& p) const { return normal.dot(p) - offset; }
    Point3d project(const Point3d& p) const { return p + normal * -distance(p); }
};

}  // namespace Carvex
