#pragma once

#include <span>
#include <vector>

#include "engine/Core/Maths.h"

// Plane geometry of outlines. An outline is any number of closed paths, wound either way; a point is inside when an
// odd number of them surround it, so a path within a path is a hole.
namespace Engine {

using Path2D = std::vector<Vec2>;

/// The most corners that a convex piece may have.
inline constexpr std::size_t MaxPieceCorners = 8;

/// How far to move the edges of an outline inwards, by the way that they face.
struct OutlineInset {
    float Sides = 0;   ///< Upright edges.
    float Others = 0;  ///< Tops, bottoms and slopes.
};

bool OutlineContains(std::span<const Path2D> outline, const Vec2& point);

/// Convex, anticlockwise pieces that cover the outline after its edges have moved inwards. A thin outline moves its
/// edges less, so that it does not vanish; paths without area or with a point that is not finite are left out.
std::vector<Path2D> ConvexPieces(std::span<const Path2D> outline, const OutlineInset& inset);

}  // namespace Engine
