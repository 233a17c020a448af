// The part of Object3D that cuts its faces along another object's surface.

#include <algorithm>
#include <array>
#include <vector>

#include "framework/Plugins/Carvex/Object3D.h"
#include "framework/Plugins/Carvex/Segment.h"

namespace Carvex {
namespace {

// Each way to break a face is written once, for the face's vertices turned so that the one it is about is A.
enum Corner { A, B, C, N1, N2 };
using Piece = std::array<int, 3>;

// N1 lies on the edge from A to B. Like the tables below, this one lists corners in the face's own
// turning direction, so the pieces face the same way as the whole.
constexpr Piece OnePointOnEdge[] = {{A, N1, C}, {N1, B, C}};
// N1 must be the point nearer to A; swapped points would turn the middle piece over.
constexpr Piece TwoPointsOnEdge[] = {{A, N1, C}, {N1, N2, C}, {N2, B, C}};
constexpr Piece OnePointInside[] = {{A, B, N1}, {B, C, N1}, {C, A, N1}};
// N1 lies on the edge from A to B and N2 on the one from B to C. NextEdgeToEdge is the same cut
// with N1 and N2 exchanged.
constexpr Piece EdgeToNextEdge[] = {{A, N1, N2}, {A, N2, C}, {N1, B, N2}};
constexpr Piece NextEdgeToEdge[] = {{A, N2, N1}, {A, N1, C}, {N2, B, N1}};
// N1 lies on the edge from A to B, N2 in the interior.
constexpr Piece EdgeToInside[] = {{A, N1, N2}, {N1, B, N2}, {B, C, N2}, {C, A, N2}};
/// The cut runs from N1 through N2 roughly towards A.
constexpr Piece TwoPointsInside[] = {{B, C, N1}, {B, N1, N2}, {C, N2, N1}, {B, N2, A}, {C, A, N2}};

int nextNumber(int vertexNumber) {
    return vertexNumber % 3 + 1;
}

int numberOf(const Vertex& vertex, const Face& face) {
    // Whatever equals neither v1 nor v2 counts as 3, so the vertex must be one of the face's
    // corners.
    return vertex.equals(*face.v1) ? 1 : vertex.equals(*face.v2) ? 2 : 3;
}

std::array<Vertex*, 3> verticesFrom(int firstVertex, const Face& face) {
    std::array<Vertex*, 3> vertices = face.getVertices();
    // Number 2 gives v2, v3, v1: a rotation, so the turning direction stays. The number must be 1
    // to 3.
    std::rotate(vertices.begin(), vertices.begin() + (firstVertex - 1), vertices.end());
    return vertices;
}

/// One of the six ways to lay TwoPointsInside on a face.
struct FiveWayBreak {
    // The number, 1 to 3, of the vertex that becomes A; far becomes N1 and near N2.
    int linedVertex;
    Point3d far;
    Point3d near;

    /// Twice the signed area of the smallest piece: negative if a piece would be turned over.
    double smallestArea(const Face& face) const {
        const auto [a, b, c] = verticesFrom(linedVertex, face);
        const Point3d corners[] = {a->getPosition(), b->getPosition(), c->getPosition(), far, near};
        double smallest = HUGE_VAL;
        for (const auto& [p, q, r] : TwoPointsInside) {
            smallest =
                std::min(smallest, cross(corners[q] - corners[p], corners[r] - corners[p]).dot(face.getNormal()));
        }
        return smallest;
    }
};

/// Towards the vertex that is most nearly in line with the cut.
FiveWayBreak alignedBreak(const Face& face, const Point3d& start, const Point3d& end) {
    const auto alignment = [&](const Vertex* vertex) {
        // The cut's length times the cosine of its angle to the vertex: a cut of length 2 scores 2
        // when in line with the vertex and 0 at right angles.
        return std::abs((start - end).dot(normalized(end - vertex->getPosition())));
    };
    const double q1 = alignment(face.v1), q2 = alignment(face.v2), q3 = alignment(face.v3);
    // A tie for the highest score gives vertex 3.
    const int lined = q1 > q2 && q1 > q3 ? 1 : q2 > q1 && q2 > q3 ? 2 : 3;
    const Point3d position = face.getVertices()[lined - 1]->getPosition();
    if (position.distance(start) > position.distance(end)) return {lined, start, end};
    return {lined, end, start};
}

FiveWayBreak chooseBreak(const Face& face, const Point3d& start, const Point3d& end) {
    FiveWayBreak best = alignedBreak(face, start, end);
    // The aligned break stands if it turns no piece over. Otherwise all six layouts compete, and
    // the one whose smallest piece is largest wins, even if that is still negative.
    if (best.smallestArea(face) >= 0) return best;
    for (int lined = 1; lined <= 3; ++lined) {
        for (const FiveWayBreak& choice : {FiveWayBreak{lined, start, end}, FiveWayBreak{lined, end, start}}) {
            if (choice.smallestArea(face) > best.smallestArea(face)) best = choice;
        }
    }
    return best;
}

}  // namespace

double Object3D::computeDistance(const Vertex& vertex, const Face& face) {
    return face.getPlane().distance(vertex.getPosition());
}

PlaneDistances Object3D::computeDistances(const Face& face, const Face& other) {
    // A merged corner may lie off its face's plane by more than two nearly coplanar faces lie apart. What counts is
    // the distance of its foot on that plane.
    const double cosine = face.getNormal().dot(other.getNormal());
    // With parallel normals the cosine is 1, so a corner 3 from the other plane and 1 off its own
    // counts as 2.
    const auto of = [&](const Vertex* v) { return computeDistance(*v, other) - cosine * computeDistance(*v, face); };
    return {{of(face.v1), of(face.v2), of(face.v3)}};
}

void Object3D::splitFaces(const Object3D& other) {
    if (!mBound.overlap(other.mBound)) return;

    std::vector<const Face*> cutters;
    // The count is taken before the loop because pieces are appended to the same list; splitByAll
    // has already dealt with them.
    for (int facePos = 0, wholeFaces = getNumFaces(); facePos < wholeFaces; ++facePos) {
        // This reference dies once splitByAll makes the list grow, so it is used only before that
        // call. The cutters point into the other object's tree and are unaffected.
        const Face& face = mFaces[facePos];
        other.mSurface.findOverlapping(face.getBound(), cutters);
        // All pieces of the face share its plane, so what does not meet that plane cuts none of them.
        std::erase_if(cutters, [&](const Face* cutter) { return !computeDistances(*cutter, face).meetsInLine(); });
        if (!cutters.empty()) splitByAll(facePos, cutters);
    }
    // Broken faces go only now, when no position is in use any longer. Without any, the index
    // still fits the list.
    if (std::erase_if(mFaces, [](const Face& face) { return face.status == Face::NOTUSED; }) > 0) indexFaces();
}

// Each piece goes on with the cutter after the one that made it, so the work ends whatever rounding does.
void Object3D::splitByAll(int facePos, std::span<const Face* const> cutters) {
    struct Task {
        int facePos;
        size_t nextCutter;
    };
    std::vector<Task> tasks{{facePos, 0}};
    while (!tasks.empty()) {
        auto [piece, next] = tasks.back();
        tasks.pop_back();

        // A copy, since splitBy may move the faces in memory.
        const Bound bound = mFaces[piece].getBound();
        const int firstNewPiece = getNumFaces();
        // The step to the next cutter still runs after a break. If cutter 4 breaks the piece, next
        // is 5, and the new pieces start there.
        for (; next < cutters.size() && mFaces[piece].status != Face::NOTUSED; ++next) {
            if (bound.overlap(cutters[next]->getBound())) splitBy(piece, *cutters[next]);
        }
        // Pushed from last to first, so that the earliest piece is taken from the stack next.
        for (int newPiece = getNumFaces() - 1; newPiece >= firstNewPiece; --newPiece) tasks.push_back({newPiece, next});
    }
}

void Object3D::splitBy(int facePos, const Face& cutter) {
    const Face& face = mFaces[facePos];
    const PlaneDistances distances = computeDistances(face, cutter);
    if (!distances.meetsInLine()) return;
    const Line line(face, cutter);
    if (!line.getPoint()) return;

    // Both segments are taken along the same line, so their extents can be compared and clipped.
    const Segment segment1(line, face, distances);
    const Segment segment2(line, cutter, computeDistances(cutter, face));
    if (segment1.intersect(segment2)) splitFace(facePos, segment1, segment2);
}

void Object3D::splitFace(int facePos, const Segment& segment1, const Segment& segment2) {
    constexpr int VERTEX = Segment::VERTEX, EDGE = Segment::EDGE, FACE = Segment::FACE;
    // The part of the line inside both faces. The type of each end tells whether it meets this
    // face at a vertex, on an edge or in the interior, and that selects the break.
    const Segment cut = segment1.clippedTo(segment2);
    const auto runs = [&](int from, int to) { return cut.getStartType() == from && cut.getEndType() == to; };
    const Point3d start = cut.getStartPosition(), end = cut.getEndPosition();
    Vertex& startVertex = *cut.getStartVertex();
    Vertex& endVertex = *cut.getEndVertex();

    // An end at a vertex adds no new point, so the corner is marked here; breakFace marks the
    // points it adds. This must precede the return below, which leaves the face whole.
    if (cut.getStartType() == VERTEX) startVertex.setStatus(Vertex::BOUNDARY);
    if (cut.getEndType() == VERTEX) endVertex.setStatus(Vertex::BOUNDARY);
    if (runs(VERTEX, VERTEX)) return;

    // This must come before the cases below, which would take a cut along an edge for one that
    // crosses the interior.
    if (cut.getIntermediateType() == EDGE) return splitAlongEdge(facePos, cut);
    if (runs(VERTEX, EDGE)) return breakFaceInTwo(facePos, end, endVertex);
    if (runs(EDGE, VERTEX)) return breakFaceInTwo(facePos, start, startVertex);
    if (runs(VERTEX, FACE)) return breakFaceInThree(facePos, end, startVertex);
    if (runs(FACE, VERTEX)) return breakFaceInThree(facePos, start, endVertex);
    if (runs(EDGE, EDGE)) return breakFaceInThree(facePos, start, end, startVertex, endVertex);
    if (runs(EDGE, FACE)) return breakFaceInFour(facePos, start, end, startVertex);
    if (runs(FACE, EDGE)) return breakFaceInFour(facePos, end, start, endVertex);
    // Only a cut with both ends in the interior is left.
    splitInInterior(facePos, start, end);
}

void Object3D::splitAlongEdge(int facePos, const Segment& cut) {
    const int from = numberOf(*cut.getStartVertex(), mFaces[facePos]);
    const int to = numberOf(*cut.getEndVertex(), mFaces[facePos]);
    // From 3 to 1 follows edge 3, since the number after 3 is 1. From 2 to 1 runs backwards, so
    // the edge is 1, the number in to.
    const bool followsEdge = to == nextNumber(from);
    const int edge = followsEdge ? from : to;
    const Point3d start = cut.getStartPosition(), end = cut.getEndPosition();

    if (cut.getStartType() == Segment::VERTEX) return breakFaceInTwo(facePos, end, edge);
    if (cut.getEndType() == Segment::VERTEX) return breakFaceInTwo(facePos, start, edge);
    // Both ends are the same point, and a second one would only give a piece without area.
    if (cut.getStartDistance() == cut.getEndDistance()) return breakFaceInTwo(facePos, end, edge);
    // TwoPointsOnEdge wants the point nearer to the edge's first vertex first, so a backward cut
    // swaps its ends.
    breakFaceInThree(facePos, followsEdge ? start : end, followsEdge ? end : start, edge);
}

void Object3D::splitInInterior(int facePos, const Point3d& start, const Point3d& end) {
    // Ends this close count as one point, which needs three pieces instead of five.
    if (start.equals(end, TOL)) return breakFaceInThree(facePos, start);
    const FiveWayBreak choice = chooseBreak(mFaces[facePos], start, end);
    breakFaceInFive(facePos, choice.far, choice.near, choice.linedVertex);
}

void Object3D::breakFaceInTwo(int facePos, const Point3d& p, int splitEdge) {
    breakFace(facePos, splitEdge, {p}, OnePointOnEdge);
}

void Object3D::breakFaceInTwo(int facePos, const Point3d& p, const Vertex& endVertex) {
    breakFaceInTwo(facePos, p, numberOf(endVertex, mFaces[facePos]));
}

void Object3D::breakFaceInThree(int facePos, const Point3d& p1, const Point3d& p2, int splitEdge) {
    breakFace(facePos, splitEdge, {p1, p2}, TwoPointsOnEdge);
}

void Object3D::breakFaceInThree(int facePos, const Point3d& p, const Vertex& splitVertex) {
    breakFace(facePos, numberOf(splitVertex, mFaces[facePos]), {p}, OnePointInside);
}

void Object3D::breakFaceInThree(int facePos, const Point3d& p1, const Point3d& p2, const Vertex& startVertex,
                                const Vertex& endVertex) {
    const int startEdge = numberOf(startVertex, mFaces[facePos]), endEdge = numberOf(endVertex, mFaces[facePos]);
    // Edges 3 and 1 make vertex 3 the A, with p1 on its edge and p2 on the next. For 1 and 3 the
    // end's edge comes first, and the other table applies.
    if (endEdge == nextNumber(startEdge)) return breakFace(facePos, startEdge, {p1, p2}, EdgeToNextEdge);
    breakFace(facePos, endEdge, {p1, p2}, NextEdgeToEdge);
}

void Object3D::breakFaceInThree(int facePos, const Point3d& p) {
    // The table treats the three corners alike, so any could come first.
    breakFace(facePos, 1, {p}, OnePointInside);
}

void Object3D::breakFaceInFour(int facePos, const Point3d& p1, const Point3d& p2, const Vertex& endVertex) {
    // The vertex names the edge that p1 lies on and becomes A; p2 is the interior point.
    breakFace(facePos, numberOf(endVertex, mFaces[facePos]), {p1, p2}, EdgeToInside);
}

void Object3D::breakFaceInFive(int facePos, const Point3d& p1, const Point3d& p2, int linedVertex) {
    breakFace(facePos, linedVertex, {p1, p2}, TwoPointsInside);
}

void Object3D::breakFace(int facePos, int firstVertex, std::initializer_list<Point3d> points, Pieces pieces) {
    // A copy, because addFace may move the list while the corners and plane are still needed.
    const Face face = mFaces[facePos];
    // Marked before the pieces are added: if a new point merges with corner C, piece A, B, N1
    // equals the old face, and addFace would return that instead of storing the piece.
    mFaces[facePos].status = Face::NOTUSED;

    std::array<Vertex*, 5> corners{};
    auto newCorner = std::ranges::copy(verticesFrom(firstVertex, face), corners.begin()).out;
    for (const Point3d& point : points) *newCorner++ = &addVertex(point, face, Vertex::BOUNDARY);
    // Pieces inherit the parent's plane rather than deriving one from rounded corners, which is
    // what lets splitFaces choose the cutters once per whole face. Pieces without area are dropped
    // by addFace.
    for (const auto& [a, b, c] : pieces) addFace({*corners[a], *corners[b], *corners[c], face.getPlane()});
}

}  // namespace Carvex
