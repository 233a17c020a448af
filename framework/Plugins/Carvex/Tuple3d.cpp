/*
 * Holds the vector operations that need more than a line of arithmetic, with guards for short
 * edges, rounding and underflow.
 */
#include "framework/Plugins/Carvex/Tuple3d.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/Plugins/Carvex/Color3f.h"

namespace Carvex {

std::string Tuple3d::toString() const {
    return fmt::format("({}, {}, {})", x, y, z);
}

Point3d& Point3d::nearestToEdge(const Point3d& e1, const Point3d& e2, const Point3d& p, double tol) {
    const Vector3d edge = e2 - e1;
    if (edge.length() <= tol) return set(p);
    // The ratio is not clamped: on the edge from x = 0 to x = 2, a point at x = 3 gives 1.5.
    return set(e1 + edge * (edge.dot(p - e1) / edge.dot(edge)));
}

Color3f Vector3d::color() const {
    return {x, y, z};
}

double Vector3d::angle(const Vector3d& v) const {
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return std::acos(std::clamp(dot(v) / (length() * v.length()), -1.0, 1.0));
}

Vector3d& Vector3d::normalize() {
    const auto divide = [this](double by) { *this = {x / by, y / by, z / by}; };
    if (length() == 0) {
        const double largest = std::max({std::abs(x), std::abs(y), std::abs(z)});
        if (largest == 0) return *this;
        divide(largest);  // The squares underflowed.
    }
    divide(length());
    return *this;
}

}  // namespace Carvex
