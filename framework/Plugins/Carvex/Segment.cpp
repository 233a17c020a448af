/*
 * Cuts a triangle with a line in its plane and keeps the two ends, ordered by their distance along
 * that line. The constructor takes corners on the other plane first and crossed edges second, and
 * both paths meet in addEnd. Clipping copies the segment and moves only the ends that lie beyond
 * the other one.
 */
#include "framework/Plugins/Carvex/Segment.h"

#include <utility>

namespace Carvex {

Segment::Segment(const Line& line, const Face& face, const PlaneDistances& distances) : mLine(line) {
    const std::array<Vertex*, 3> vertices = face.getVertices();
    for (int corner = 0; corner < 3; ++corner) {
        if (distances.sign(corner) != 0) continue;
        setVertex(*vertices[corner]);
        // Signs 0, +1, +1 make the corner both ends; with 0, +1, −1 the second end comes from the
        // opposite edge.
        const bool onlyTouches = distances.sign((corner + 1) % 3) == distances.sign((corner + 2) % 3);
        if (onlyTouches) setVertex(*vertices[corner]);
    }
    for (int from = 0; from < 3; ++from) {
        const int to = (from + 1) % 3;
        if (distances.sign(from) * distances.sign(to) >= 0) continue;
        setEdge(*vertices[from], distances.values[from], *vertices[to], distances.values[to]);
    }
}

Segment Segment::Clone(VertexStore& store) const {
    Segment clone = *this;
    for (End* end : {&clone.mStart, &clone.mEnd}) {
        if (end->vertex) end->vertex = &store.emplace_back(end->vertex->Clone());
    }
    return clone;
}

Segment Segment::clippedTo(const Segment& s) const {
    Segment clipped = *this;
    // An end that is at most TOL outside keeps its own type and position.
    if (s.mStart.distance > mStart.distance + TOL) {
        clipped.mStart = {mMiddleType, mStart.vertex, s.mStart.position, s.mStart.distance};
    }
    if (s.mEnd.distance < mEnd.distance - TOL) {
        clipped.mEnd = {mMiddleType, mEnd.vertex, s.mEnd.position, s.mEnd.distance};
    }
    return clipped;
}

void Segment::setVertex(Vertex& vertex) {
    if (mIndex == 1) mMiddleType = mStart.vertex->equals(vertex) ? VERTEX : EDGE;
    addEnd(VERTEX, vertex, vertex.getPosition());
}

void Segment::setEdge(Vertex& vertex1, double distance1, const Vertex& vertex2, double distance2) {
    mMiddleType = FACE;
    // Unlike the meeting point of two lines, this lies on the edge however flat the angle is.
    const Vector3d edge = vertex2.getPosition() - vertex1.getPosition();
    // Distances 1 and −3 give 1 / 4, a quarter of the way from vertex1. The signs differ, so the
    // divisor is never zero.
    addEnd(EDGE, vertex1, vertex1.getPosition() + edge * (distance1 / (distance1 - distance2)));
}

void Segment::addEnd(int type, Vertex& vertex, const Point3d& position) {
    if (mIndex == 2) return;
    End& end = mIndex == 0 ? mStart : mEnd;
    end = {type, &vertex, position, mLine.getDirection().dot(position)};
    if (++mIndex == 2 && mStart.distance > mEnd.distance) swapEnds();
}

void Segment::swapEnds() {
    std::swap(mStart, mEnd);
}

}  // namespace Carvex
