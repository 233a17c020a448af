#pragma once

#include <vector>

#include "engine/Physics/Outline.h"

namespace Engine {

class Sprite;

/// Paths for a PolygonCollider2D around the parts of a sprite that are at least half opaque, holes included. They are
/// in the sprite's own units, and follow it to about a fortieth of its size.
std::vector<Path2D> TraceOutline(const Sprite& sprite);

}  // namespace Engine
