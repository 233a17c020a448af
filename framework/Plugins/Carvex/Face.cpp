/*
 * Builds triangles over vertices stored elsewhere, keeps each plane in step with the winding, and
 * makes new vertices where a point falls on a face. The plane is stored rather than derived on
 * demand, so turning a face must change both. A new vertex gets its attributes by one of two
 * routes: blending along the longest edge and then towards the apex, or balancing the three edges
 * by nearness.
 */
#include "framework/Plugins/Carvex/Face.h"

#include <tuple>
#include <utility>

namespace Carvex {

Face::Face(Vertex& a, Vertex& b, Vertex& c) : v1(&a), v2(&b), v3(&c) {
    mPlane.normal = normalized(getDoubledAreaVector());
    mPlane.offset = mPlane.normal.dot(a.getPosition());
}

Face Face::Clone(VertexStore& store) const {
    Face clone = *this;
    // The copy starts with the old corners, plane and status, then each corner is replaced by its
    // clone. Faces that shared a vertex no longer do. The store must keep earlier elements in
    // place as it grows, because the face holds their addresses.
    for (Vertex** corner : {&clone.v1, &clone.v2, &clone.v3}) *corner = &store.emplace_back((*corner)->Clone());
    return clone;
}

bool Face::equals(const Face& f) const {
    const auto matches = [this](const Vertex* a, const Vertex* b, const Vertex* c) {
        return v1->equals(*a) && v2->equals(*b) && v3->equals(*c);
    };
    return matches(f.v1, f.v2, f.v3) || matches(f.v2, f.v3, f.v1) || matches(f.v3, f.v1, f.v2);
}

Vector3d Face::getDoubledAreaVector() const {
    return cross(v2->getPosition() - v1->getPosition(), v3->getPosition() - v1->getPosition());
}

Point3d Face::getCentroid() const {
    return v1->getPosition().add(v2->getPosition()).add(v3->getPosition()).scale(1.0 / 3);
}

double Face::getArea() const {
    return getDoubledAreaVector().length() / 2;
}

void Face::invert() {
    std::swap(v1, v2);
    mPlane.normal.invert();
    // The plane is where the dot product with the normal equals the offset, so negating both keeps
    // its points and only turns its side.
    mPlane.offset = -mPlane.offset;
}

std::string Face::toString() const {
    return v1->toString() + "\n" + v2->toString() + "\n" + v3->toString();
}

void Face::GetVerticesByLargestEdge(const Vertex*& a, const Vertex*& b, const Vertex*& c) const {
    const double e12 = v1->getPosition().distance(v2->getPosition());
    const double e23 = v2->getPosition().distance(v3->getPosition());
    const double e31 = v3->getPosition().distance(v1->getPosition());
    // Each case is a rotation, so the winding survives. In a tie for the longest, the later edge
    // wins: lengths 5, 5 and 3 pick v2 to v3.
    if (e12 > e23 && e12 > e31) {
        std::tie(a, b, c) = std::tie(v1, v2, v3);
    } else if (e23 > e31) {
        std::tie(a, b, c) = std::tie(v2, v3, v1);
    } else {
        std::tie(a, b, c) = std::tie(v3, v1, v2);
    }
}

// The line from the apex through the point meets the longest edge, the base. Blending first along the base and then
// towards the apex lets Vertex::interpolate keep materials apart.
Vertex Face::CreateVertexAverageInterpolated(const Point3d& position, int vertexStatus) const {
    constexpr double Near = Vertex::TOL;
    const Vertex *a, *b, *apex;
    GetVerticesByLargestEdge(a, b, apex);
    const Point3d baseStart = a->getPosition(), baseEnd = b->getPosition(), top = apex->getPosition();
    if (top.distance(position) <= Near) return {*apex, vertexStatus};

    const Point3d foot = Point3d().nearestToEdge(baseStart, baseEnd, position, Near);
    const Point3d apexFoot = Point3d().nearestToEdge(baseStart, baseEnd, top, Near);
    const double height = position.distance(foot), apexHeight = top.distance(apexFoot);
    // With the point level with the apex, the divisor below would vanish.
    if (apexHeight <= Near || std::abs(apexHeight - height) <= Near) return {*apex, vertexStatus};

    const double apexAlong = apexFoot.distance(baseStart);
    // Similar triangles give the place where the line from the apex meets the base. With a base of
    // 10, an apex 3 above 4 and a point 1 above 5, the shift is 3 · 1 / (3 − 1) = 1.5, so the line
    // lands at 5.5 and the ratio is 0.55. The point is then a third of the way from there to the
    // apex.
    const double shift = apexHeight * apexFoot.distance(foot) / (apexHeight - height);
    const double along = foot.distance(baseStart) < apexAlong ? apexAlong - shift : apexAlong + shift;
    const double baseLength = baseStart.distance(baseEnd);
    const double ratio = baseLength <= Near || along <= Near ? 0 : along / baseLength;
    const Vertex onBase = Vertex::interpolate(*a, *b, ratio, vertexStatus);

    const double toPoint = onBase.getPosition().distance(position), toApex = onBase.getPosition().distance(top);
    if (toPoint < Near) return onBase;
    if (toApex < Near) return {*apex, vertexStatus};
    return Vertex::interpolate(onBase, *apex, toPoint / toApex, vertexStatus);
}

Vertex Face::CreateVertexAverageInterpolated2(const Point3d& position, int vertexStatus) const {
    const Vertex onEdges[] = {Vertex::interpolateNearest(*v1, *v2, position, vertexStatus),
                              Vertex::interpolateNearest(*v1, *v3, position, vertexStatus),
                              Vertex::interpolateNearest(*v2, *v3, position, vertexStatus)};
    double weights[3];
    for (int edge = 0; edge < 3; ++edge) {
        const double distance = onEdges[edge].getPosition().distance(position);
        // Returning here also keeps the inverse below finite. Distances of 1, 2 and 4 weigh 1, 0.5
        // and 0.25.
        if (distance <= Vertex::TOL) return onEdges[edge];
        weights[edge] = 1 / distance;
    }
    return Vertex::interpolateBallanceOf(onEdges[0], weights[0], onEdges[1], weights[1], onEdges[2], weights[2],
                                         position, vertexStatus);
}

}  // namespace Carvex
