/*
 * Blends vertices into new ones and spreads a status through the graph of adjacent vertices. Both
 * kinds of blend treat colour, normal and uvm alongside the position, and take the uvm of the
 * first vertex whole where materials differ. The graph consists of plain pointers, so the vertices
 * must stay in place while it is in use.
 */
#include "framework/Plugins/Carvex/Vertex.h"

#include <algorithm>
#include <stdexcept>

namespace Carvex {

Vertex Vertex::Clone() const {
    if (!mAdjacentVertices.empty()) throw std::logic_error("CLONE of adjacents! ");
    return *this;
}

void Vertex::setStatus(int status) {
    if (status >= UNKNOWN && status <= BOUNDARY) mStatus = status;
}

void Vertex::mark(int status) {
    mStatus = status;
    if (status == UNKNOWN) return;  // It would spread for ever and change nothing.

    // An explicit stack keeps long chains of vertices from exhausting the call stack.
    std::vector<Vertex*> pending{this};
    while (!pending.empty()) {
        const Vertex* reached = pending.back();
        pending.pop_back();
        for (Vertex* neighbour : reached->mAdjacentVertices) {
            if (neighbour->mStatus != UNKNOWN) continue;
            // Set before the push, so that no neighbour is queued twice, even in a cycle.
            neighbour->mStatus = status;
            pending.push_back(neighbour);
        }
    }
}

void Vertex::addAdjacentVertex(Vertex& v) {
    constexpr size_t UsualNeighbourCount = 6;
    // Compares addresses, not values: equal vertices at different addresses are both kept.
    if (std::ranges::find(mAdjacentVertices, &v) != mAdjacentVertices.end()) return;
    mAdjacentVertices.reserve(UsualNeighbourCount);
    mAdjacentVertices.push_back(&v);
}

std::string Vertex::toString() const {
    return getPosition().toString();
}

Vertex Vertex::interpolate(const Vertex& v1, const Vertex& v2, double ratio, int status) {
    // Ratios beyond either end also land here, so the result never leaves the edge.
    if (ratio <= TOL_NORMAL) return {v1, status};
    if (ratio >= 1 - TOL_NORMAL) return {v2, status};

    const auto blend = [ratio](const auto& from, const auto& to) { return from + (to - from) * ratio; };
    Point3d uvm = v1.hasMaterialOf(v2) ? blend(v1.mUvm, v2.mUvm) : v1.mUvm;
    // Blending materials 2 and 2.4 halfway would give 2.2, so the number is taken from v1
    // unblended.
    uvm.z = v1.mUvm.z;
    return {blend(v1.getPosition(), v2.getPosition()), blend(v1.mColor.vector(), v2.mColor.vector()).color(),
            blend(v1.mNormal, v2.mNormal), uvm, status};
}

Vertex Vertex::interpolateNearest(const Vertex& v1, const Vertex& v2, const Point3d& position, int status) {
    const Vector3d edge = v2.getPosition() - v1.getPosition();
    const double ratio = edge.length() <= PlaneTolerance ? 0 : edge.dot(position - v1.getPosition()) / edge.dot(edge);
    return interpolate(v1, v2, ratio, status);
}

Vertex Vertex::interpolateBallanceOf(const Vertex& v1, double w1, const Vertex& v2, double w2, const Vertex& v3,
                                     double w3, const std::optional<Point3d>& position, int status) {
    const double total = w1 + w2 + w3;
    // Weights that add up to nothing cannot be divided by their total.
    if (total <= TOL_NORMAL) return {v1, status};

    const auto average = [&](const Tuple3d& a, const Tuple3d& b, const Tuple3d& c) {
        // Weights 1, 1 and 2 count as 0.25, 0.25 and 0.5.
        return Vector3d(a) * (w1 / total) + Vector3d(b) * (w2 / total) + Vector3d(c) * (w3 / total);
    };
    Point3d uvm = v1.hasMaterialOf(v2) && v1.hasMaterialOf(v3) ? average(v1.mUvm, v2.mUvm, v3.mUvm).point() : v1.mUvm;
    uvm.z = v1.mUvm.z;
    return {position.value_or(average(v1.getPosition(), v2.getPosition(), v3.getPosition()).point()),
            average(v1.mColor.vector(), v2.mColor.vector(), v3.mColor.vector()).color(),
            average(v1.mNormal, v2.mNormal, v3.mNormal).normalize(), uvm, status};
}

}  // namespace Carvex
