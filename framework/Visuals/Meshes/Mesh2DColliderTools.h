#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Physics/Collider2D.h"
#include "engine/Rendering/MeshFilter.h"

namespace Corvand::Visuals {

/// Gives a polygon collider the outline of a flat mesh, holes included. An object of it serves one conversion.
///
/// The outline is made of the edges that only one triangle has, so a two-sided mesh has none.
class Mesh2DColliderTools {
public:
    /// From a to b as a triangle runs; equal to the same edge the other way round.
    struct Edge2D {
        Engine::Vec2 a;
        Engine::Vec2 b;

        /// Ends within 0.00001 of each other count as the same.
        bool operator==(const Edge2D& other) const;
        /// Of the exact coordinates, so ends that are merely close have to be welded first.
        std::size_t Hash() const;
        std::string ToString() const;
    };

    struct EdgeUse {
        Edge2D Edge;
        int Count = 0;
    };
    /// Each edge once, in the order and the direction in which it was first met.
    using EdgeUses = std::vector<EdgeUse>;
    using Paths = std::vector<Engine::Path2D>;

    Engine::Handle<Engine::MeshFilter> filter;
    Engine::Handle<Engine::PolygonCollider2D> polyCollider;

    /// Takes the two from the component's object.
    explicit Mesh2DColliderTools(const Engine::Component* component);
    Mesh2DColliderTools(Engine::MeshFilter* meshFilter, Engine::PolygonCollider2D* collider);

    static void ConvertIt(const Engine::Component* component);
    static void ConvertIt(Engine::MeshFilter* meshFilter, Engine::PolygonCollider2D* collider);
    /// Without a filter, a mesh or a collider nothing changes.
    void CreatePolygon2DColliderPoints();

    static std::vector<Edge2D> GetOuterEdges(const EdgeUses& edges);
    /// Edges that do not chain, as where triangles are wound both ways, give several shorter paths.
    static std::optional<Paths> BuildColliderPaths(const std::optional<EdgeUses>& edges);
    /// Without the points that lie on a straight stretch of the closed path. The first point always stays.
    static Engine::Path2D CoordinatesCleaned(std::span<const Engine::Vec2> points);
    static bool CoordinatesFormLine(const Engine::Vec2& a, const Engine::Vec2& b, const Engine::Vec2& c);

private:
    std::optional<EdgeUses> BuildEdgesFromMesh() const;
    void ApplyPathsToPolygonCollider(std::optional<Paths> paths);
};

}  // namespace Corvand::Visuals
