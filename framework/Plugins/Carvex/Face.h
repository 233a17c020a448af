#pragma once

#include <array>
#include <string>

#include "framework/Plugins/Carvex/Bound.h"
#include "framework/Plugins/Carvex/Plane.h"
#include "framework/Plugins/Carvex/Vertex.h"

namespace Carvex {

class Line;
class Object3D;

/// A triangle over vertices that its object owns. Its outward normal is (v2 − v1) × (v3 − v1).
class Face {
public:
    static constexpr double TOL = PlaneTolerance;

    /// Where the face lies with respect to the other solid. SAME and OPPOSITE lie on its surface.
    static constexpr int UNKNOWN = 1, INSIDE = 2, OUTSIDE = 3, SAME = 4, OPPOSITE = 5;
    /// Where an edge passes a point.
    static constexpr int UP = 6, DOWN = 7, ON = 8, NONE = 9;
    /// Selectors of no face and of every face.
    static constexpr int NOTUSED = 10, ALL = 11;

    Vertex* v1;
    Vertex* v2;
    Vertex* v3;
    int status = UNKNOWN;
    int safetyCounter = 0;  ///< How often the current ray was turned because it lay in this face's plane.

    Face(Vertex& a, Vertex& b, Vertex& c);
    /// A piece of a face keeps the plane of the whole: the corners of a sliver would give a poor one.
    Face(Vertex& a, Vertex& b, Vertex& c, const Plane& plane) : v1(&a), v2(&b), v3(&c), mPlane(plane) {}

    /// The same face over clones of its vertices, which are added to `store`.
    Face Clone(VertexStore& store) const;
    /// Whether the vertices are equal in one of the three rotations. A mirror image is another face.
    bool equals(const Face& f) const;

    std::array<Vertex*, 3> getVertices() const { return {v1, v2, v3}; }
    Bound getBound() const { return {v1->getPosition(), v2->getPosition(), v3->getPosition()}; }
    const Plane& getPlane() const { return mPlane; }
    Vector3d getNormal() const { return mPlane.normal; }
    Point3d getCentroid() const;
    double getArea() const;
    int getStatus() const { return status; }
    void invert();
    std::string toString() const;

    /// The vertices in their order, turned so that `a` and `b` are the ends of the longest edge.
    void GetVerticesByLargestEdge(const Vertex*& a, const Vertex*& b, const Vertex*& c) const;
    /// A vertex at a point of the face, with attributes that are linear across the face.
    Vertex CreateVertexAverageInterpolated(const Point3d& position, int vertexStatus) const;
    /// A vertex at a point of the face, with the attributes of the three edges weighted by their nearness.
    Vertex CreateVertexAverageInterpolated2(const Point3d& position, int vertexStatus) const;

    /// Takes the status of the first vertex that is INSIDE or OUTSIDE; false if there is none.
    bool simpleClassify();
    /// Takes the status from the first of the other object's unsplit faces that a ray from this face meets.
    void rayTraceClassify(Object3D& other);

private:
    struct RayHit;

    Vector3d getDoubledAreaVector() const;
    static RayHit castRay(const Line& ray, Object3D& target);
    /// Whether a point of the face's plane lies in the triangle or on its border.
    bool hasPoint(const Point3d& point) const;
    /// Where the edge passes the point, seen along one axis: UP, DOWN, ON or NONE.
    static int linePositionInX(const Point3d& point, const Point3d& pointLine1, const Point3d& pointLine2);
    static int linePositionInY(const Point3d& point, const Point3d& pointLine1, const Point3d& pointLine2);
    static int linePositionInZ(const Point3d& point, const Point3d& pointLine1, const Point3d& pointLine2);

    Plane mPlane;
};

}  // namespace Carvex
