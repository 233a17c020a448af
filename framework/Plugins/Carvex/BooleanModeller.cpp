#include "framework/Plugins/Carvex/BooleanModeller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/Plugins/Carvex/HashIndex.h"
#include "framework/Plugins/Carvex/Leak.h"

namespace Carvex {
namespace {

double largestCoordinate(const Solid& solid) {
    double largest = 0;
    if (solid.isEmpty()) return largest;
    for (const Point3d& p : solid.getVertices())
        largest = std::max({largest, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    return largest;
}

/// The tolerances are absolute and suit coordinates up to 128. A power of two brings any model there without rounding.
double workingScale(const Solid& solid1, const Solid& solid2) {
    const double largest = std::max(largestCoordinate(solid1), largestCoordinate(solid2));
    if (largest == 0 || !std::isfinite(largest)) return 1;
    constexpr double MaxExponent = 1020;  // The scale and its inverse must both be ordinary numbers.
    return std::ldexp(1.0, static_cast<int>(std::min(7 - std::ceil(std::log2(largest)), MaxExponent)));
}

/// In working units: from several times the rounding of single precision to 1/100,000 of the largest coordinate.
constexpr double Nudges[] = {5e-5, 1e-4, 2e-4, 4e-4, 8e-4};

/// Grown about its centre by `distance` on each side, so that a subtracted solid opens the faces that it is flush
/// with, and shifted by less than that, in no special direction.
Solid nudged(Solid solid, double distance) {
    const Bound bound(solid.getVertices());
    const Vector3d halfSize = (bound.getMax() - bound.getMin()) * 0.5;
    const Point3d centre = bound.getMin() + halfSize;
    const auto growth = [distance](double half) { return half > distance ? 1 + distance / half : 1; };
    const Point3d target = centre + Vector3d(0.31, 0.23, 0.17) * distance;
    solid.translate(-centre.x, -centre.y);
    solid.zoom(-centre.z);
    solid.scale(growth(halfSize.x), growth(halfSize.y), growth(halfSize.z));
    solid.translate(target.x, target.y);
    solid.zoom(target.z);
    return solid;
}

}  // namespace

/// The result in the making, as references to the objects' vertices.
struct BooleanModeller::Composition {
    struct Entry {
        const Vertex* vertex;
        bool isInverted;
    };

    std::vector<Entry> entries;
    HashIndex entryIndex;
    std::vector<int> indices;

    /// Faces that share a vertex share it in the result too, but an inverted face gets three of its own.
    void addCorner(const Vertex* vertex, bool isInverted) {
        const uint64_t hash = HashIndex::ofAddress(vertex);
        const auto isShared = [&](int index) { return entries[index].vertex == vertex && !entries[index].isInverted; };
        int index = isInverted ? HashIndex::None : entryIndex.findFirst(hash, isShared);
        if (index == HashIndex::None) {
            index = static_cast<int>(entries.size());
            entries.push_back({vertex, isInverted});
            entryIndex.add(hash);
        }
        indices.push_back(index);
    }

    Solid toSolid(double scale) && {
        std::vector<Point3d> positions(entries.size()), uvms(entries.size());
        std::vector<Color3f> colors(entries.size());
        std::vector<Vector3d> normals(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto [vertex, isInverted] = entries[i];
            positions[i] = vertex->getPosition().scale(scale);
            colors[i] = vertex->getColor();
            normals[i] = isInverted ? vertex->getNormal().invert() : vertex->getNormal();
            uvms[i] = vertex->getUVM();
        }
        return {std::move(positions), std::move(indices), std::move(colors), std::move(normals), std::move(uvms)};
    }
};

BooleanModeller::BooleanModeller(const Solid& solid1, const Solid& solid2)
    : BooleanModeller(solid1, solid2, workingScale(solid1, solid2)) {
    // Surfaces that are neither coplanar nor clearly apart can defeat any tolerance. That shows as a leak, and is
    // cured by parting them, as long as the cure moves less than the leak does.
    double error = splitAndClassify();
    for (double nudge : Nudges) {
        if (error <= 2 * nudge) break;
        BooleanModeller retry(solid1, nudged(solid2, nudge / mScale), mScale);
        const double retryError = nudge + retry.splitAndClassify();
        if (retryError > error / 2) continue;
        *this = std::move(retry);
        error = retryError;
    }
}

BooleanModeller::BooleanModeller(const Solid& solid1, const Solid& solid2, double scale)
    : mObject1(solid1, scale), mObject2(solid2, scale), mScale(scale) {}

double BooleanModeller::splitAndClassify() {
    mObject1.splitFaces(mObject2);
    mObject2.splitFaces(mObject1);
    mObject1.classifyFaces(mObject2);
    mObject2.classifyFaces(mObject1);
    return measureLeak(mObject1, mObject2);
}

BooleanModeller BooleanModeller::Clone() const {
    BooleanModeller clone;
    clone.mObject1 = mObject1.Clone();
    clone.mObject2 = mObject2.Clone();
    clone.mScale = mScale;
    return clone;
}

Solid BooleanModeller::getUnion() const {
    return composeSolid(Face::OUTSIDE, Face::SAME, Face::OUTSIDE, Face::NOTUSED);
}

Solid BooleanModeller::getIntersection() const {
    return composeSolid(Face::INSIDE, Face::SAME, Face::INSIDE, Face::NOTUSED);
}

Solid BooleanModeller::getDifference() {
    mObject2.invertInsideFaces();
    Solid difference = composeSolid(Face::OUTSIDE, Face::OPPOSITE, Face::INSIDE, Face::INSIDE);
    mObject2.invertInsideFaces();
    return difference;
}

Solid BooleanModeller::ComposeSolidByMerge(const Solid& solid1, const Solid& solid2) {
    const BooleanModeller modeller(solid1, solid2, workingScale(solid1, solid2));
    return modeller.composeSolid(Face::ALL, Face::ALL, Face::ALL, Face::NOTUSED);
}

Solid BooleanModeller::composeSolid(int faceStatus1, int faceStatus2, int faceStatus3, int faceInvertStatus) const {
    Composition result{{}, HashIndex(mObject1.getNumVertices() + mObject2.getNumVertices()), {}};
    groupObjectComponents(mObject1, result, faceStatus1, faceStatus2, Face::NOTUSED);
    groupObjectComponents(mObject2, result, faceStatus3, Face::NOTUSED, faceInvertStatus);
    return std::move(result).toSolid(1 / mScale);
}

void BooleanModeller::groupObjectComponents(const Object3D& object, Composition& result, int faceStatus1,
                                            int faceStatus2, int faceStatusInverted) {
    const bool takesAll = faceStatus1 == Face::ALL || faceStatus2 == Face::ALL;
    for (const Face& face : object.getFaces()) {
        const bool isInverted = face.status == faceStatusInverted;
        if (!takesAll && !isInverted && face.status != faceStatus1 && face.status != faceStatus2) continue;
        for (const Vertex* vertex : face.getVertices()) result.addCorner(vertex, isInverted);
    }
}

}  // namespace Carvex
