/*
 * A solid becomes a list of distinct vertices and faces that can be cut, classified against
 * another object and partly inverted. The constructor and the splitting code add through addVertex
 * and addFace, which hand back an equal item already present instead of storing a second.
 * mFaceIndex numbers faces by their place in mFaces, so the two must grow and be rebuilt together.
 * The surface tree is made from the uncut faces and is not touched by later splits.
 */
#include "framework/Plugins/Carvex/Object3D.h"

#include <stdexcept>

namespace Carvex {
namespace {

/// An area takes the fourth power of a coordinate on the way, which must not overflow.
constexpr double MaxCoordinate = 1e60;

/// Equal vertices of an object are one vertex, so equal faces have the same addresses in some order.
uint64_t hashOf(const Face& face) {
    // A sum does not depend on order, so the same three vertices give one hash whichever corner
    // comes first.
    return HashIndex::ofAddress(face.v1) + HashIndex::ofAddress(face.v2) + HashIndex::ofAddress(face.v3);
}

template <class T>
T valueOr(const std::vector<T>& values, size_t index, const T& fallback) {
    return index < values.size() ? values[index] : fallback;
}

}  // namespace

Object3D::Object3D(const Solid& solid, double scale)
    : mVertices(solid.getVertices().size()), mFaceIndex(solid.getIndices().size() / 3) {
    solid.validate();

    std::vector<Vertex*> merged(solid.getVertices().size());
    for (size_t i = 0; i < merged.size(); ++i) {
        const Point3d position = solid.getVertices()[i].Clone().scale(scale);
        // Equal vertices come back as one address, so the triangles below must look up their
        // corners in merged, not in mVertices.
        merged[i] = &addVertex(position, valueOr(solid.getColors(), i, {1, 1, 1}), valueOr(solid.getNormals(), i, {}),
                               valueOr(solid.getUVMs(), i, {}), Vertex::UNKNOWN);
        mBound.checkVertex(position);
    }
    if (!solid.isEmpty() && !(mBound.getMin().near({}, MaxCoordinate) && mBound.getMax().near({}, MaxCoordinate))) {
        throw std::invalid_argument("Object3D: the solid is too large; give it a smaller scale");
    }

    const std::vector<int>& indices = solid.getIndices();
    mFaces.reserve(indices.size() / 2);  // Half as many again as there are triangles: room for the pieces.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        addFace({*merged[indices[i]], *merged[indices[i + 1]], *merged[indices[i + 2]]});
    }
    mSurface = FaceTree(mFaces);
}

Object3D Object3D::Clone() const {
    Object3D clone;
    for (const Vertex& vertex : mVertices.getVertices()) clone.mVertices.append(vertex.Clone());
    for (const Face& face : mFaces) clone.mFaces.push_back(face.Clone(clone.mClonedCorners));
    // The clone's corners have other addresses, so its hashes are computed afresh instead of
    // copied.
    clone.indexFaces();
    clone.mSurface = FaceTree(clone.mFaces);
    clone.mBound = mBound;
    return clone;
}

const Face* Object3D::getFace(int index) const {
    return index >= 0 && index < getNumFaces() ? &mFaces[index] : nullptr;
}

void Object3D::classifyFaces(Object3D& other) {
    for (Face& face : mFaces) {
        for (Vertex* vertex : face.getVertices()) {
            for (Vertex* neighbour : face.getVertices()) {
                if (neighbour != vertex) vertex->addAdjacentVertex(*neighbour);
            }
        }
        // Spreading one ray's answer with Vertex::mark would be cheaper, but it leaks across coplanar cuts.
        face.rayTraceClassify(other);
    }
}

void Object3D::invertInsideFaces() {
    for (Face& face : mFaces) {
        if (face.status == Face::INSIDE) face.invert();
    }
}

Vertex& Object3D::addVertex(const Vertex& vertex) {
    Vertex* existing = mVertices.find(vertex);
    if (!existing) return mVertices.append(vertex);
    // The old vertex takes the new status, which is how an existing vertex that a cut point falls
    // on becomes BOUNDARY.
    existing->setStatus(vertex.getStatus());
    return *existing;
}

Vertex& Object3D::addVertex(const Point3d& position, const Color3f& color, const Vector3d& normal, const Point3d& uvm,
                            int status) {
    return addVertex(Vertex(position, color, normal, uvm, status));
}

Vertex& Object3D::addVertex(const Point3d& position, const Face& face, int status) {
    return addVertex(face.CreateVertexAverageInterpolated(position, status));
}

const Face* Object3D::addFace(const Face& face) {
    if (face.v1->equals(*face.v2) || face.v2->equals(*face.v3) || face.v3->equals(*face.v1)) return nullptr;
    // The negated comparison also turns away an area that is NaN.
    if (!(face.getArea() > TOL)) return nullptr;

    const uint64_t hash = hashOf(face);
    // A broken face keeps its entry in the index during splitFaces; skipping NOTUSED lets an equal
    // piece be added anew.
    const int existing = mFaceIndex.findFirst(
        hash, [&](int index) { return mFaces[index].status != Face::NOTUSED && mFaces[index].equals(face); });
    if (existing != HashIndex::None) return &mFaces[existing];
    mFaceIndex.add(hash);
    // The pointer holds only until the list next grows and moves its faces.
    return &mFaces.emplace_back(face);
}

void Object3D::indexFaces() {
    // Erasing faces shifts the positions that the index hands out, so every hash is entered again
    // in list order.
    mFaceIndex = HashIndex(mFaces.size());
    for (const Face& face : mFaces) mFaceIndex.add(hashOf(face));
}

}  // namespace Carvex
