/*
 * Turns a mesh's triangles into the paths of a polygon collider by keeping the edges that just one
 * triangle uses. The vertices are flattened to xy and welded, the uses of each edge are counted,
 * the single ones are chained into paths, and points on straight stretches are dropped. Welding
 * has to come first, because the corner test and the edge lookup rely on shared corners being
 * identical floats. A filter without a mesh yields an empty optional, which passes through the
 * steps and leaves the collider as it was.
 */
#include "framework/Visuals/Meshes/Mesh2DColliderTools.h"

#include <deque>
#include <map>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/Device/Device.h"
#include "framework/Common/ObjectRef.h"
#include "framework/Common/Toolkit/Maths.h"

namespace Corvand::Visuals {

using Engine::Path2D;
using Engine::Vec2;
using Edge2D = Mesh2DColliderTools::Edge2D;

namespace {

bool Meet(const Vec2& a, const Vec2& b) {
    return Common::Toolkit::IsZero(a - b);
}

/// The vertices' x and y, each moved onto an earlier one that it meets.
std::vector<Vec2> WeldedPoints(std::span<const Engine::Vec3> vertices) {
    constexpr float Reach = 1e-5f;
    std::vector<Vec2> points(vertices.begin(), vertices.end());
    std::multimap<float, Vec2> distinctByX;
    for (Vec2& point : points) {
        // A NaN key would break the map's ordering. The point stays in the list, so that triangle
        // indices still fit, and HasThreeCorners later rejects its triangles.
        if (!Engine::IsFinite(point)) continue;
        // Only entries whose x lies within Reach are compared: for x = 1 those from 0.99999 to
        // 1.00001.
        const auto end = distinctByX.upper_bound(point.x + Reach);
        const auto twin = std::find_if(distinctByX.lower_bound(point.x - Reach), end,
                                       [&point](const auto& entry) { return Meet(entry.second, point); });
        if (twin == end) {
            distinctByX.emplace(point.x, point);
        } else {
            point = twin->second;
        }
    }
    return points;
}

/// A triangle with two corners in one place, such as closes a circle, would count its one edge twice and hide it.
bool HasThreeCorners(const Vec2& a, const Vec2& b, const Vec2& c) {
    return Engine::IsFinite(a + b + c) && a != b && b != c && c != a;
}

/// Moves the first edge, and all that can be chained to it at either end, out of the list. Gives their start points.
Path2D TakeChain(std::vector<Edge2D>& edges) {
    std::deque<Edge2D> chain{edges.front()};
    // At least this edge leaves the list on each call, which is what ends the loop in
    // BuildColliderPaths. The list must not be empty.
    edges.erase(edges.begin());
    const auto attach = [&chain](const Edge2D& edge) {
        // Edges are joined end to start and never turned round, so neighbours chain only when they
        // run the same way.
        if (Meet(edge.b, chain.front().a)) {
            chain.push_front(edge);
        } else if (Meet(edge.a, chain.back().b)) {
            chain.push_back(edge);
        } else {
            return false;
        }
        return true;
    };
    // One sweep may pass an edge that fits later. With the chain A-B and the list C-D, B-C, the
    // first sweep takes B-C and the second C-D.
    for (bool hasGrown = true; hasGrown;) hasGrown = std::erase_if(edges, attach) > 0;

    Path2D points;
    for (const Edge2D& edge : chain) points.push_back(edge.a);
    return points;
}

}  // namespace

bool Edge2D::operator==(const Edge2D& other) const {
    return (Meet(a, other.a) && Meet(b, other.b)) || (Meet(a, other.b) && Meet(b, other.a));
}

// Swapping the ends gives the same value, as equality ignores direction. It uses exact coordinates
// while equality has a tolerance, so lookups need welded points.
std::size_t Edge2D::Hash() const {
    const std::hash<float> hash;
    return hash(a.x) ^ (hash(a.y) << 2) ^ hash(b.x) ^ (hash(b.y) << 2);
}

std::string Edge2D::ToString() const {
    const Engine::Culture& culture = Engine::Device::Current().Culture();
    return fmt::format("[{},{}->{},{}]", culture.Format(a.x), culture.Format(a.y), culture.Format(b.x),
                       culture.Format(b.y));
}

Mesh2DColliderTools::Mesh2DColliderTools(const Engine::Component* component)
    : Mesh2DColliderTools(Common::ObjectRef(component).GetComponent<Engine::MeshFilter>(),
                          Common::ObjectRef(component).GetComponent<Engine::PolygonCollider2D>()) {}

Mesh2DColliderTools::Mesh2DColliderTools(Engine::MeshFilter* meshFilter, Engine::PolygonCollider2D* collider)
    : filter(meshFilter), polyCollider(collider) {}

void Mesh2DColliderTools::ConvertIt(const Engine::Component* component) {
    Mesh2DColliderTools(component).CreatePolygon2DColliderPoints();
}

void Mesh2DColliderTools::ConvertIt(Engine::MeshFilter* meshFilter, Engine::PolygonCollider2D* collider) {
    Mesh2DColliderTools(meshFilter, collider).CreatePolygon2DColliderPoints();
}

void Mesh2DColliderTools::CreatePolygon2DColliderPoints() {
    if (filter && polyCollider) ApplyPathsToPolygonCollider(BuildColliderPaths(BuildEdgesFromMesh()));
}

std::vector<Edge2D> Mesh2DColliderTools::GetOuterEdges(const EdgeUses& edges) {
    std::vector<Edge2D> outer;
    for (const EdgeUse& use : edges) {
        // A square of two triangles has five distinct edges; the diagonal is used twice and drops
        // out, which leaves the four sides.
        if (use.Count == 1) outer.push_back(use.Edge);
    }
    return outer;
}

std::optional<Mesh2DColliderTools::Paths> Mesh2DColliderTools::BuildColliderPaths(
    const std::optional<EdgeUses>& edges) {
    if (!edges) return std::nullopt;
    Paths paths;
    std::vector<Edge2D> outline = GetOuterEdges(*edges);
    while (!outline.empty()) paths.push_back(CoordinatesCleaned(TakeChain(outline)));
    return paths;
}

Path2D Mesh2DColliderTools::CoordinatesCleaned(std::span<const Vec2> points) {
    Path2D kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2& next = points[(i + 1) % points.size()];
        // Each point is tested against the last one kept, and the last point against the first. Of
        // (0,0), (1,0), (2,0), (2,2) only (1,0) goes. The first point stays even in the middle of
        // a straight side.
        if (i == 0 || !CoordinatesFormLine(kept.back(), points[i], next)) kept.push_back(points[i]);
    }
    return kept;
}

bool Mesh2DColliderTools::CoordinatesFormLine(const Vec2& a, const Vec2& b, const Vec2& c) {
    const float doubledArea = c.x * (a.y - b.y) + a.x * (b.y - c.y) + b.x * (c.y - a.y);
    // The limit is about 1e-44, so only an area that comes out as practically zero counts as a
    // line; a slight bend is kept.
    return std::abs(doubledArea) < 8 * std::numeric_limits<float>::denorm_min();
}

std::optional<Mesh2DColliderTools::EdgeUses> Mesh2DColliderTools::BuildEdgesFromMesh() const {
    if (!filter->Mesh) return std::nullopt;
    const std::vector<Vec2> points = WeldedPoints(filter->Mesh->Vertices());
    const std::vector<int> triangles = filter->Mesh->AllTriangles();

    EdgeUses uses;
    const auto hash = [](const Edge2D& edge) { return edge.Hash(); };
    std::unordered_map<Edge2D, std::size_t, decltype(hash)> indexOfEdge;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2& p0 = points[triangles[i]];
        const Vec2& p1 = points[triangles[i + 1]];
        const Vec2& p2 = points[triangles[i + 2]];
        if (!HasThreeCorners(p0, p1, p2)) continue;
        for (const Edge2D& edge : {Edge2D{p0, p1}, Edge2D{p1, p2}, Edge2D{p2, p0}}) {
            // The map gives only the position in the list, so edges keep the order of their first
            // use and the paths do not depend on hashing.
            const auto [entry, isNew] = indexOfEdge.try_emplace(edge, uses.size());
            if (isNew) uses.push_back({edge});
            ++uses[entry->second].Count;
        }
    }
    return uses;
}

void Mesh2DColliderTools::ApplyPathsToPolygonCollider(std::optional<Paths> paths) {
    // A mesh without outer edges still arrives here as an empty list and replaces the collider's
    // paths.
    if (paths) polyCollider->SetPaths(std::move(*paths));
}

}  // namespace Corvand::Visuals
