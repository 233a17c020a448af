/*
 * Turns an outline of closed paths into convex pieces with their edges drawn in a little.
 * Insideness is even-odd, so a path within another is a hole. ConvexPieces cleans the paths, winds
 * them with the inside on their left, moves the edges that way, cleans again and, unless a single
 * convex path remains, cuts the rest into trapezoids. The first cleaning has to come before the
 * winding and the moving, which divide by edge length and perimeter.
 */
#include "engine/Physics/Outline.h"

#include <algorithm>

namespace Engine {

namespace {

/// Points nearer than this are one point.
constexpr float Weld = 1e-4f;
/// A piece with less area has no usable mass or normals.
constexpr float MinArea = 1e-6f;
/// A sharp tip retreats by at most this many insets.
constexpr float MitreLimit = 12;

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

/// Calls visit(previous, corner, next) for every corner.
template <class Visit>
void ForEachCorner(const Path2D& path, Visit visit) {
    const std::size_t count = path.size();
    for (std::size_t i = 0; i < count; ++i) visit(path[(i + count - 1) % count], path[i], path[(i + 1) % count]);
}

/// Positive for an anticlockwise path.
float SignedArea(const Path2D& path) {
    float doubled = 0;
    for (std::size_t i = 2; i < path.size(); ++i) doubled += Cross(path[i - 1] - path[0], path[i] - path[0]);
    return doubled / 2;
}

float Perimeter(const Path2D& path) {
    float length = 0;
    ForEachCorner(path, [&](Vec2, Vec2 corner, Vec2 next) { length += glm::distance(corner, next); });
    return length;
}

/// The path without repeated points and points on a straight line; empty when it encloses nothing.
Path2D Cleaned(Path2D path) {
    if (!std::ranges::all_of(path, IsFinite<2>)) return {};
    for (std::size_t i = path.size(); i-- > 0 && path.size() >= 3;) {
        const Vec2 previous = path[(i + path.size() - 1) % path.size()];
        const Vec2 chord = path[(i + 1) % path.size()] - previous;
        // The cross product over the chord's length is the point's distance from the chord. With
        // <=, a point whose two neighbours coincide (0 <= 0) goes too. Walking backwards keeps the
        // indices still to come valid after an erase.
        if (std::abs(Cross(chord, path[i] - previous)) <= Weld * glm::length(chord)) path.erase(path.begin() + i);
    }
    return std::abs(SignedArea(path)) >= MinArea ? path : Path2D();
}

bool IsConvexPiece(const Path2D& path) {
    if (path.size() > MaxPieceCorners) return false;
    bool isConvex = true;
    ForEachCorner(path, [&](Vec2, Vec2 corner, Vec2 next) {
        // Testing each point against each edge, not just the turns, also rejects a star that
        // crosses itself while turning left throughout. A clockwise path fails as well.
        for (const Vec2& point : path) isConvex = isConvex && Cross(next - corner, point - corner) >= 0;
    });
    return isConvex;
}

/// Winds each path so that the inside lies to the left of its edges.
void Orient(std::vector<Path2D>& outline) {
    for (Path2D& path : outline) {
        const Vec2 edge = path[1] - path[0];
        // For the clockwise square (0,0), (0,1), (1,1), (1,0) this is (-0.0001, 0.5), which is
        // outside, so the path is reversed. A hole ends up clockwise and therefore grows when its
        // edges move left.
        const Vec2 onTheLeft = path[0] + edge * 0.5f + Vec2(-edge.y, edge.x) * (Weld / glm::length(edge));
        if (!OutlineContains(outline, onTheLeft)) std::ranges::reverse(path);
    }
}

Path2D MovedInwards(const Path2D& path, const OutlineInset& inset) {
    // A long strip of width w has an area/perimeter near w/2, so each side moves by at most about
    // w/4 and half the width is left.
    const float most = 0.5f * std::abs(SignedArea(path)) / Perimeter(path);
    const auto insetOf = [&](Vec2 direction) {
        return std::min(most, std::abs(direction.x) < 0.1f ? inset.Sides : inset.Others);
    };
    Path2D moved;
    ForEachCorner(path, [&](Vec2 previous, Vec2 corner, Vec2 next) {
        const Vec2 in = Normalized(corner - previous);
        const Vec2 out = Normalized(next - corner);
        const float sine = Cross(in, out);
        // The corner goes where the two moved edges meet, unless they are too nearly parallel to say where that is.
        const bool isBlunt = std::abs(sine) < 0.2f && glm::dot(in, out) > 0;
        // At the lower right corner of an upright box, in is (1,0), out is (0,1) and sine is 1;
        // insets of 0.007 for the floor and 0.011 for the side give (-0.011, 0.007).
        const Vec2 shift =
            isBlunt || sine == 0 ? Vec2(-in.y, in.x) * insetOf(in) : (out * insetOf(in) - in * insetOf(out)) / sine;
        moved.push_back(corner + Normalized(shift) * std::min(glm::length(shift), MitreLimit * insetOf(in)));
    });
    return moved;
}

struct Edge {
    Vec2 Low;
    Vec2 High;

    // Divides by the edge's height, so callers must rule out level edges first. Low may also be
    // the upper end.
    Vec2 At(float y) const { return {Lerp(Low.x, High.x, (y - Low.y) / (High.y - Low.y)), y}; }
};

struct Trapezoid {
    const Edge* Left;
    const Edge* Right;
    float Bottom;
    float Top;
};

/// Cuts the inside into horizontal slabs at the height of every corner; slabs between the same two edges are joined.
std::vector<Trapezoid> Trapezoids(std::span<const Edge> edges, std::span<const float> heights) {
    std::vector<Trapezoid> trapezoids;
    std::vector<const Edge*> crossing;
    for (std::size_t slab = 1; slab < heights.size(); ++slab) {
        const float bottom = heights[slab - 1];
        const float top = heights[slab];
        crossing.clear();
        for (const Edge& edge : edges) {
            // Every corner's height bounds a slab, so no edge ends inside one. Level edges never
            // pass, because top is above bottom.
            if (edge.Low.y <= bottom && edge.High.y >= top) crossing.push_back(&edge);
        }
        // The sum is twice the x at mid-slab, which tells apart edges that meet at the slab's top
        // or bottom.
        std::ranges::stable_sort(crossing, {}, [&](const Edge* edge) { return edge->At(bottom).x + edge->At(top).x; });
        for (std::size_t i = 1; i < crossing.size(); i += 2) {
            const auto below = std::ranges::find_if(trapezoids, [&](const Trapezoid& t) {
                // Exact comparison works because both heights are copies of the same entry.
                return t.Left == crossing[i - 1] && t.Right == crossing[i] && t.Top == bottom;
            });
            if (below != trapezoids.end()) {
                below->Top = top;
            } else {
                trapezoids.push_back({crossing[i - 1], crossing[i], bottom, top});
            }
        }
    }
    return trapezoids;
}

std::vector<Path2D> CutIntoTrapezoids(std::span<const Path2D> outline) {
    std::vector<Edge> edges;
    std::vector<float> heights;
    for (const Path2D& path : outline) {
        ForEachCorner(path, [&](Vec2, Vec2 corner, Vec2 next) {
            heights.push_back(corner.y);
            edges.push_back(corner.y < next.y ? Edge{corner, next} : Edge{next, corner});
        });
    }
    std::ranges::sort(heights);
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());

    std::vector<Path2D> pieces;
    for (const auto& [left, right, bottom, top] : Trapezoids(edges, heights)) {
        // Listed anticlockwise, as IsConvexPiece demands. Where the two edges meet in a tip, two
        // corners coincide and cleaning leaves a triangle.
        Path2D piece = Cleaned({left->At(bottom), right->At(bottom), right->At(top), left->At(top)});
        if (!piece.empty() && IsConvexPiece(piece)) pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::vector<Path2D> CleanedPaths(std::span<const Path2D> outline) {
    std::vector<Path2D> paths;
    for (const Path2D& path : outline) {
        if (Path2D cleaned = Cleaned(path); !cleaned.empty()) paths.push_back(std::move(cleaned));
    }
    return paths;
}

}  // namespace

bool OutlineContains(std::span<const Path2D> outline, const Vec2& point) {
    bool isInside = false;
    for (const Path2D& path : outline) {
        ForEachCorner(path, [&](Vec2, Vec2 from, Vec2 to) {
            // Counting only one end as above makes a ray through a shared corner count it
            // consistently, and keeps level edges away from At.
            if ((from.y > point.y) != (to.y > point.y) && point.x < Edge{from, to}.At(point.y).x) isInside = !isInside;
        });
    }
    return isInside;
}

std::vector<Path2D> ConvexPieces(std::span<const Path2D> outline, const OutlineInset& inset) {
    std::vector<Path2D> paths = CleanedPaths(outline);
    Orient(paths);
    for (Path2D& path : paths) path = MovedInwards(path, inset);
    paths = CleanedPaths(paths);
    return paths.size() == 1 && IsConvexPiece(paths[0]) ? paths : CutIntoTrapezoids(paths);
}

}  // namespace Engine
