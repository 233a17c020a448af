#pragma once

#include <array>

#include "framework/Plugins/Carvex/Tuple3d.h"

/// Ready-made solids that fill the unit cube about the origin, upright along y: positions, and three indices for
/// each triangle, wound outwards.
namespace Carvex::DefaultCoordinates {

extern const std::array<Point3d, 8> DEFAULT_BOX_VERTICES;
extern const std::array<int, 36> DEFAULT_BOX_COORDINATES;
extern const std::array<Point3d, 146> DEFAULT_CONE_VERTICES;
extern const std::array<int, 864> DEFAULT_CONE_COORDINATES;
extern const std::array<Point3d, 110> DEFAULT_CYLINDER_VERTICES;
extern const std::array<int, 648> DEFAULT_CYLINDER_COORDINATES;
extern const std::array<Point3d, 482> DEFAULT_SPHERE_VERTICES;
extern const std::array<int, 2880> DEFAULT_SPHERE_COORDINATES;

}  // namespace Carvex::DefaultCoordinates
