// The broken copies that every shipped level cuts from its blocks as it loads.
#include <algorithm>
#include <map>
#include <numeric>

#include <fmt/format.h>

#include "crushing_game/Common/ProtoGridMesh.h"
#include "engine/Rendering/MeshFilter.h"
#include "tests/Support/SceneTest.h"
#include "tests/crushing_game/LevelRun.h"
#include "tests/crushing_game/ShippedLevels.h"

namespace Testing {
namespace {

using namespace Engine;

/// In square units, what rounding and the left-out slivers of no area may leave open.
constexpr double ClosedEnough = 1e-4;

/// Corners of neighbouring triangles that were cut from opposite ends of their shared edge differ by rounding.
constexpr float WeldDistance = 1e-4f;

/// One index per vertex, shared by vertices nearer than WeldDistance.
std::vector<int> Weld(const std::vector<Vec3>& vertices) {
    std::vector<int> order(vertices.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int i) { return vertices[i].x; });

    std::vector<int> welded(vertices.size());
    std::iota(welded.begin(), welded.end(), 0);
    const auto root = [&](int i) {
        while (welded[i] != i) i = welded[i] = welded[welded[i]];
        return i;
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (std::size_t j = i + 1; j < order.size() && vertices[order[j]].x - vertices[order[i]].x < WeldDistance;
             ++j) {
            if (glm::distance(vertices[order[i]], vertices[order[j]]) < WeldDistance)
                welded[root(order[j])] = root(order[i]);
        }
    }
    for (std::size_t i = 0; i < welded.size(); ++i) welded[i] = root(static_cast<int>(i));
    return welded;
}

using Edges = std::map<std::pair<int, int>, int>;  ///< How often an edge runs this way, less how often it runs back.

void AddEdge(Edges& edges, int from, int to) {
    if (from == to) return;
    ++edges[{from, to}];
    --edges[{to, from}];
}

/// Each unmatched edge is cut at the vertices that lie on it, where another triangle's corner meets it.
Edges SplitAtVerticesOnThem(const Edges& edges, const std::vector<Vec3>& vertices, const std::vector<int>& welded) {
    Edges split;
    for (const auto& [edge, count] : edges) {
        const glm::dvec3 from = vertices[edge.first], to = vertices[edge.second];
        const glm::dvec3 along = to - from;
        std::vector<std::pair<double, int>> stops;
        for (int i = 0; i < std::ssize(vertices); ++i) {
            if (welded[i] != i || i == edge.first || i == edge.second) continue;
            const double t = glm::dot(glm::dvec3(vertices[i]) - from, along) / glm::dot(along, along);
            if (t > 0 && t < 1 && glm::distance(from + along * t, glm::dvec3(vertices[i])) < WeldDistance)
                stops.emplace_back(t, i);
        }
        std::ranges::sort(stops);
        for (int i = 0; i < count; ++i) {
            int at = edge.first;
            for (const auto& [t, stop] : stops) {
                AddEdge(split, at, stop);
                at = stop;
            }
            AddEdge(split, at, edge.second);
        }
    }
    return split;
}

/// The area of the holes in a surface: the edges that no other triangle's edge runs back along are walked as loops,
/// and each loop spans the area of its own vector area.
double OpenArea(const Mesh& mesh) {
    const std::vector<int> welded = Weld(mesh.Vertices());
    Edges edges;
    const std::vector<int> indices = mesh.AllTriangles();
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        for (int corner = 0; corner < 3; ++corner)
            AddEdge(edges, welded[indices[first + corner]], welded[indices[first + (corner + 1) % 3]]);
    }
    std::erase_if(edges, [](const auto& edge) { return edge.second <= 0; });

    std::multimap<int, int> open;  // From a vertex to where its unmatched edges lead.
    for (const auto& [edge, count] : SplitAtVerticesOnThem(edges, mesh.Vertices(), welded)) {
        for (int i = 0; i < count; ++i) open.emplace(edge.first, edge.second);
    }
    double area = 0;
    while (!open.empty()) {
        // Every vertex has as many unmatched edges leading out as in, so a walk returns to where it began.
        const int start = open.begin()->first;
        glm::dvec3 loopArea(0);
        for (int at = start;;) {
            const auto next = open.find(at);
            const int to = next->second;
            open.erase(next);
            loopArea += glm::cross(glm::dvec3(mesh.Vertices()[at]), glm::dvec3(mesh.Vertices()[to])) / 2.0;
            at = to;
            if (at == start) break;
        }
        area += glm::length(loopArea);
    }
    return area;
}

double SurfaceArea(const Mesh& mesh) {
    const std::vector<int> indices = mesh.AllTriangles();
    double area = 0;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const glm::dvec3 a = mesh.Vertices()[indices[first]];
        area += glm::length(glm::cross(glm::dvec3(mesh.Vertices()[indices[first + 1]]) - a,
                                       glm::dvec3(mesh.Vertices()[indices[first + 2]]) - a)) /
                2;
    }
    return area;
}

struct Openness {
    int Pieces = 0;
    int OpenPieces = 0;
    double Worst = 0;
    double WorstShare = 0;  ///< Of its piece's surface.
    std::string WorstBlock;

    void Add(const Mesh& mesh, const std::string& block) {
        const double open = OpenArea(mesh);
        ++Pieces;
        OpenPieces += open > ClosedEnough;
        WorstShare = std::max(WorstShare, open / SurfaceArea(mesh));
        if (open > Worst) {
            Worst = open;
            WorstBlock = block;
        }
    }
    std::string Text() const {
        return fmt::format("{} pieces, {} open, the worst by {:.6f} ({}); at most {:.4f}% of a surface is open", Pieces,
                           OpenPieces, Worst, WorstBlock, 100 * WorstShare);
    }
};

bool HasSlopedCorners(const Corvand::Common::ProtoGridMesh& cell) {
    constexpr int Level = Corvand::Common::ProtoGridMeshInputs::ScaleOneValue;
    return cell.ScaleTopLeft != Level || cell.ScaleBottomLeft != Level || cell.ScaleTopRight != Level ||
           cell.ScaleBottomRight != Level;
}

class BrokenBlocks : public SceneTest {
protected:
    BrokenBlocks() : SceneTest("crushing_game") {}

    LevelRun mRun{*this};
};

TEST_F(BrokenBlocks, EveryPieceIsClosedWhetherItsBlockHasSlopedCornersOrNot) {
    Openness plain, sloped;
    for (int level = 1; level <= ShippedLevelCount(); ++level) {
        mRun.Start(level);
        for (const Tav::TavCrushItem* block : mRun.Blocks()) {
            const std::string name = fmt::format("Level{}'s {}", level, block->GetObject().Name());
            Openness& kind = HasSlopedCorners(*block->Mesh) ? sloped : plain;
            for (const Tav::TavItemCrushedPiece* piece : block->Crushed->Pieces)
                kind.Add(*piece->GetObject().GetComponent<MeshFilter>()->Mesh, name);
        }
    }
    EXPECT_EQ(plain.OpenPieces, 0) << "Plain: " << plain.Text();
    EXPECT_EQ(sloped.OpenPieces, 0) << "Sloped corners: " << sloped.Text();
}

}  // namespace
}  // namespace Testing
