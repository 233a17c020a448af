#pragma once

#include "framework/Plugins/Carvex/Object3D.h"

namespace Carvex {

/// How far two objects that were classified against each other are from giving closed results, as the width of a
/// crack across the whole model. Rounding alone gives about Vertex::TOL; one misjudged face gives far more.
double measureLeak(const Object3D& object1, const Object3D& object2);

}  // namespace Carvex
