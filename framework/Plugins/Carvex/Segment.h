#pragma once

#include <array>

#include "framework/Plugins/Carvex/Face.h"
#include "framework/Plugins/Carvex/Line.h"

namespace Carvex {

/// The signed distances of a face's three vertices from another face's plane.
struct PlaneDistances {
    std::array<double, 3> values;

    /// +1 or −1, and 0 within the tolerance.
    int sign(int corner) const { return (values[corner] > PlaneTolerance) - (values[corner] < -PlaneTolerance); }
    /// False if the face lies on one side of the plane, or in it.
    bool meetsInLine() const { return sign(0) != sign(1) || sign(1) != sign(2); }
};

/// The part of a face that lies on the line in which its plane meets another.
class Segment {
public:
    static constexpr double TOL = PlaneTolerance;

    /// The part of the face on which an end, or the stretch between the ends, lies.
    static constexpr int VERTEX = 1, FACE = 2, EDGE = 3;

    /// The line's direction has length 1, and `distances.meetsInLine()` holds.
    Segment(const Line& line, const Face& face, const PlaneDistances& distances);

    /// The same segment over clones of its vertices, which are added to `store`.
    Segment Clone(VertexStore& store) const;

    /// Whether two segments of one line share more than an end.
    bool intersect(const Segment& s) const {
        return mEnd.distance >= s.mStart.distance + TOL && s.mEnd.distance >= mStart.distance + TOL;
    }
    /// The part that also lies on `s`. An end that is moved keeps its vertex and takes the intermediate type.
    Segment clippedTo(const Segment& s) const;

    int getNumEndsSet() const { return mIndex; }
    int getStartType() const { return mStart.type; }
    int getIntermediateType() const { return mMiddleType; }
    int getEndType() const { return mEnd.type; }
    /// For an end on an edge, the first vertex of that edge.
    Vertex* getStartVertex() const { return mStart.vertex; }
    Vertex* getEndVertex() const { return mEnd.vertex; }
    /// Along the line; the start's is never the greater.
    double getStartDistance() const { return mStart.distance; }
    double getEndDistance() const { return mEnd.distance; }
    Point3d getStartPosition() const { return mStart.position; }
    Point3d getEndPosition() const { return mEnd.position; }

private:
    struct End {
        int type = VERTEX;
        Vertex* vertex = nullptr;
        Point3d position;
        double distance = 0;
    };

    void setVertex(Vertex& vertex);
    void setEdge(Vertex& vertex1, double distance1, const Vertex& vertex2, double distance2);
    void addEnd(int type, Vertex& vertex, const Point3d& position);
    void swapEnds();

    Line mLine;
    int mIndex = 0;
    End mStart;
    int mMiddleType = VERTEX;
    End mEnd;
};

}  // namespace Carvex
