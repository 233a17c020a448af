// The part of Face that decides on which side of another solid it lies.

#include <algorithm>
#include <vector>

#include "framework/Plugins/Carvex/Face.h"
#include "framework/Plugins/Carvex/Line.h"
#include "framework/Plugins/Carvex/Object3D.h"

namespace Carvex {
namespace {

/// Added to a face's normal to aim its ray. Models are full of symmetry, so the normal itself tends to hit edges.
constexpr Vector3d RaySkew{0.0137, 0.0291, 0.0419};

/// A face that has turned a ray more often than this is ignored by that ray.
constexpr int MaxRayTurnsPerFace = 24;

/// Where the edge from `p1` to `p2` passes `point` in the plane of the axes U (across) and W (up).
template <int U, int W>
int linePosition(const Point3d& point, const Point3d& p1, const Point3d& p2) {
    const auto [left, right] = std::minmax({p1[U], p2[U]});
    if (right - left <= Face::TOL) return Face::NONE;
    // Without this margin a point on an edge that is upright but for rounding would belong to neither of its faces.
    if (point[U] < left - Face::TOL || point[U] > right + Face::TOL) return Face::NONE;

    const double along = std::clamp((point[U] - p1[U]) / (p2[U] - p1[U]), 0.0, 1.0);
    const double above = p1[W] + (p2[W] - p1[W]) * along - point[W];
    return above > Face::TOL ? Face::UP : above < -Face::TOL ? Face::DOWN : Face::ON;
}

}  // namespace

struct Face::RayHit {
    const Face* face = nullptr;
    double distance = HUGE_VAL;  ///< Exactly 0 if the ray starts on the face.
    Face* grazed = nullptr;      ///< A face in whose plane the ray lies, which makes the hit unreliable.
};

bool Face::simpleClassify() {
    for (const Vertex* vertex : getVertices()) {
        if (vertex->getStatus() != Vertex::INSIDE && vertex->getStatus() != Vertex::OUTSIDE) continue;
        status = vertex->getStatus() == Vertex::INSIDE ? INSIDE : OUTSIDE;
        return true;
    }
    return false;
}

void Face::rayTraceClassify(Object3D& other) {
    // Merging may have moved a corner off the plane by far more than TOL, hence the projection.
    Line ray(normalized(getNormal() + RaySkew), mPlane.project(getCentroid()));
    RayHit hit = castRay(ray, other);

    std::vector<Face*> grazedFaces;
    for (; hit.grazed; hit = castRay(ray, other)) {
        ++hit.grazed->safetyCounter;
        grazedFaces.push_back(hit.grazed);
        ray.perturbDirection();
    }
    for (Face* grazed : grazedFaces) grazed->safetyCounter = 0;

    if (!hit.face) {
        status = OUTSIDE;
        return;
    }
    const bool isLeaving = hit.face->getNormal().dot(ray.getDirection()) > 0;
    if (hit.distance == 0) {
        status = isLeaving ? SAME : OPPOSITE;
    } else {
        status = isLeaving ? INSIDE : OUTSIDE;
    }
}

Face::RayHit Face::castRay(const Line& ray, Object3D& target) {
    const Point3d origin = *ray.getPoint();
    const Vector3d direction = ray.getDirection();
    RayHit hit;
    target.getSurface().forEachAlong(origin, direction, [&](Face& face) {
        const double approach = face.getNormal().dot(direction);
        const double height = face.mPlane.distance(origin);
        if (std::abs(approach) <= TOL) {
            if (std::abs(height) < TOL && face.safetyCounter <= MaxRayTurnsPerFace) hit.grazed = &face;
            return hit.distance;
        }
        const double travel = -height / approach;
        const double distance = std::abs(travel) < TOL ? 0 : travel;
        // The surface is one array, so among equally near faces the lower address is the first in the list.
        const bool isNearer = distance < hit.distance || (distance == hit.distance && &face < hit.face);
        if (distance >= 0 && isNearer && face.hasPoint(origin + direction * travel)) {
            hit.face = &face;
            hit.distance = distance;
        }
        return hit.distance;
    });
    return hit;
}

bool Face::hasPoint(const Point3d& point) const {
    const Point3d p1 = v1->getPosition(), p2 = v2->getPosition(), p3 = v3->getPosition();
    const auto isEnclosed = [&](auto position) {
        const int edges[] = {position(point, p1, p2), position(point, p2, p3), position(point, p3, p1)};
        const auto has = [&](int side) { return edges[0] == side || edges[1] == side || edges[2] == side; };
        return has(ON) || (has(UP) && has(DOWN));
    };
    // Seen along the normal's largest axis the triangle is at its widest.
    const double x = std::abs(mPlane.normal.x), y = std::abs(mPlane.normal.y), z = std::abs(mPlane.normal.z);
    if (x >= y && x >= z) return isEnclosed(linePositionInX);
    return y >= z ? isEnclosed(linePositionInY) : isEnclosed(linePositionInZ);
}

int Face::linePositionInX(const Point3d& point, const Point3d& pointLine1, const Point3d& pointLine2) {
    return linePosition<1, 2>(point, pointLine1, pointLine2);
}

int Face::linePositionInY(const Point3d& point, const Point3d& pointLine1, const Point3d& pointLine2) {
    return linePosition<0, 2>(point, pointLine1, pointLine2);
}

int Face::linePositionInZ(const Point3d& point, const Point3d& pointLine1, const Point3d& pointLine2) {
    return linePosition<0, 1>(point, pointLine1, pointLine2);
}

}  // namespace Carvex
