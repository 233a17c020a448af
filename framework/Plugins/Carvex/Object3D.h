#pragma once

#include <array>
#include <span>
#include <vector>

#include "framework/Plugins/Carvex/Face.h"
#include "framework/Plugins/Carvex/FaceTree.h"
#include "framework/Plugins/Carvex/HashIndex.h"
#include "framework/Plugins/Carvex/VertexGrid.h"
#include "framework/Plugins/Carvex/solids/Solid.h"

namespace Carvex {

class Segment;
struct PlaneDistances;

/// A solid while it is being worked on: built, split, classified and composed, each once.
/// No two of its vertices are equal, no two of its faces are, and no face is degenerate.
class Object3D {
public:
    static constexpr double TOL = PlaneTolerance;

    Object3D() = default;
    /// Takes the solid's positions times `scale`. Throws std::invalid_argument if the solid is not valid, or
    /// so large that its areas would overflow.
    explicit Object3D(const Solid& solid, double scale = 1);
    Object3D(Object3D&&) = default;
    Object3D& operator=(Object3D&&) = default;

    /// Every face of the clone has vertices of its own. Throws std::logic_error after classifyFaces.
    Object3D Clone() const;

    int getNumFaces() const { return static_cast<int>(mFaces.size()); }
    int getNumVertices() const { return static_cast<int>(mVertices.getVertices().size()); }
    const Bound& getBound() const { return mBound; }
    /// Null if there is no such face.
    const Face* getFace(int index) const;
    std::span<const Face> getFaces() const { return mFaces; }
    /// The faces as they were before any split. Other objects are cut and classified against these: the pieces
    /// describe the same surface, but with more edges and more rounding.
    FaceTree& getSurface() { return mSurface; }

    /// Breaks up this object's faces until none of them crosses the other's surface.
    void splitFaces(const Object3D& other);
    /// Gives every face its status with respect to the other object.
    void classifyFaces(Object3D& other);
    void invertInsideFaces();

private:
    /// The corners of the pieces of a break, as indices into (the face's three vertices, the new vertices).
    using Pieces = std::span<const std::array<int, 3>>;

    Vertex& addVertex(const Vertex& vertex);
    Vertex& addVertex(const Point3d& position, const Color3f& color, const Vector3d& normal, const Point3d& uvm,
                      int status);
    Vertex& addVertex(const Point3d& position, const Face& face, int status);
    /// The face in the list, which may be an earlier equal one; null if it is degenerate.
    const Face* addFace(const Face& face);
    void indexFaces();

    static double computeDistance(const Vertex& vertex, const Face& face);
    static PlaneDistances computeDistances(const Face& face, const Face& other);
    void splitByAll(int facePos, std::span<const Face* const> cutters);
    void splitBy(int facePos, const Face& cutter);
    void splitFace(int facePos, const Segment& segment1, const Segment& segment2);
    void splitAlongEdge(int facePos, const Segment& cut);
    void splitInInterior(int facePos, const Point3d& start, const Point3d& end);

    // Edges and vertices count from 1, and an edge is named by its first vertex.
    void breakFaceInTwo(int facePos, const Point3d& p, int splitEdge);
    void breakFaceInTwo(int facePos, const Point3d& p, const Vertex& endVertex);
    void breakFaceInThree(int facePos, const Point3d& p1, const Point3d& p2, int splitEdge);
    void breakFaceInThree(int facePos, const Point3d& p, const Vertex& splitVertex);
    void breakFaceInThree(int facePos, const Point3d& p1, const Point3d& p2, const Vertex& startVertex,
                          const Vertex& endVertex);
    void breakFaceInThree(int facePos, const Point3d& p);
    void breakFaceInFour(int facePos, const Point3d& p1, const Point3d& p2, const Vertex& endVertex);
    void breakFaceInFive(int facePos, const Point3d& p1, const Point3d& p2, int linedVertex);
    void breakFace(int facePos, int firstVertex, std::initializer_list<Point3d> points, Pieces pieces);

    VertexGrid mVertices;
    VertexStore mClonedCorners;
    /// During splitFaces a broken face stays here as NOTUSED, so that positions in the list hold.
    std::vector<Face> mFaces;
    HashIndex mFaceIndex;
    FaceTree mSurface;
    Bound mBound;
};

}  // namespace Carvex
