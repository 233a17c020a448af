/*
 * Widens an empty box point by point, so no points leave it inverted, and prints its limits.
 */
#include "framework/Plugins/Carvex/Bound.h"

#include <fmt/core.h>

namespace Carvex {

Bound::Bound(std::span<const Point3d> points) {
    for (const Point3d& point : points) checkVertex(point);
}

std::string Bound::toString() const {
    return fmt::format("x: {} .. {}\ny: {} .. {}\nz: {} .. {}", xMin, xMax, yMin, yMax, zMin, zMax);
}

}  // namespace Carvex
