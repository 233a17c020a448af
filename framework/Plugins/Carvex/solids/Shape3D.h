#pragma once

namespace Carvex {

/// Base of the shapes that enter and leave the library.
class Shape3D {};

}  // namespace Carvex
