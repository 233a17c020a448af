#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "framework/Plugins/Carvex/Color3f.h"
#include "framework/Plugins/Carvex/Tuple3d.h"

namespace Carvex {

/// A corner of faces: a position with the attributes that a mesh keeps there.
class Vertex {
public:
    static constexpr double TOL = 1e-5f;  ///< Of positions and colours.
    static constexpr double TOL_NORMAL = 1e-6f;
    static constexpr double TOL_UV = 1e-6f;
    static constexpr double TOL_M = 0.5;  ///< Material numbers further apart are different materials.

    /// Where the vertex lies with respect to the other solid.
    static constexpr int UNKNOWN = 1, INSIDE = 2, OUTSIDE = 3, BOUNDARY = 4;

    double x = 0;
    double y = 0;
    double z = 0;

    Vertex() = default;
    /// `uvm` holds the texture coordinates in x and y and the material number in z.
    Vertex(const Point3d& position, const Color3f& color, const Vector3d& normal, const Point3d& uvm, int status)
        : x(position.x), y(position.y), z(position.z), mStatus(status), mColor(color), mNormal(normal), mUvm(uvm) {}
    Vertex(const Point3d& position, const Color3f& color, int status = UNKNOWN)
        : Vertex(position, color, {}, {}, status) {}
    Vertex(double x, double y, double z, const Color3f& color, int status = UNKNOWN)
        : Vertex({x, y, z}, color, status) {}
    /// A copy has no adjacent vertices: no face refers to it yet.
    Vertex(const Vertex& vertex, int status)
        : Vertex(vertex.getPosition(), vertex.mColor, vertex.mNormal, vertex.mUvm, status) {}
    Vertex(const Vertex& vertex) : Vertex(vertex, vertex.mStatus) {}
    Vertex& operator=(const Vertex&) = delete;

    /// Throws std::logic_error once the vertex has adjacent vertices.
    Vertex Clone() const;

    /// Whether position and attributes all agree within their tolerances.
    bool equals(const Vertex& v) const {
        return this == &v || (getPosition().equals(v.getPosition(), TOL) && mColor.equals(v.mColor, TOL) &&
                              mNormal.equals(v.mNormal, TOL_NORMAL) && mUvm.equals(v.mUvm, TOL_UV));
    }

    Point3d getPosition() const { return {x, y, z}; }
    Color3f getColor() const { return mColor; }
    Vector3d getNormal() const { return mNormal; }
    Point3d getUVM() const { return mUvm; }
    void invertNormal() { mNormal.invert(); }

    int getStatus() const { return mStatus; }
    /// Ignores what is not a vertex status.
    void setStatus(int status);
    /// Gives any status to this vertex and to all that it reaches through UNKNOWN ones.
    void mark(int status);

    std::vector<Vertex*> getAdjacentVertices() const { return mAdjacentVertices; }
    void addAdjacentVertex(Vertex& v);

    std::string toString() const;

    /// The vertex at `ratio` of the way from `v1` to `v2`. Across two materials it keeps the uvm of `v1`.
    static Vertex interpolate(const Vertex& v1, const Vertex& v2, double ratio, int status);
    /// The vertex between `v1` and `v2` that is nearest to `position`.
    static Vertex interpolateNearest(const Vertex& v1, const Vertex& v2, const Point3d& position, int status);
    /// The weighted average of three vertices, moved to `position` if that is given.
    static Vertex interpolateBallanceOf(const Vertex& v1, double w1, const Vertex& v2, double w2, const Vertex& v3,
                                        double w3, const std::optional<Point3d>& position, int status);

private:
    bool hasMaterialOf(const Vertex& v) const { return std::abs(mUvm.z - v.mUvm.z) <= TOL_M; }

    int mStatus = UNKNOWN;
    std::vector<Vertex*> mAdjacentVertices;
    Color3f mColor;
    Vector3d mNormal;
    Point3d mUvm;
};

/// Owns vertices and never moves them, so faces and segments can point at them.
using VertexStore = std::deque<Vertex>;

}  // namespace Carvex
