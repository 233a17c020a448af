/*
 * Stores vertex lists and triangle indices and keeps them consistent. SetVertices is the root: a
 * changed count empties what depended on the old one, and later setters check against the new
 * count. They check before they write, so a rejected call leaves the mesh as it was, and then call
 * MarkChanged.
 */
#include "engine/Rendering/Mesh.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/Error.h"

namespace Engine {
namespace {

/// Reuses the list's memory; `source` may be the list itself.
template <class T>
void Assign(std::vector<T>& list, std::span<const T> source) {
    // Assigning a vector from its own elements is undefined, so a span that starts at the list's
    // own data only trims it.
    if (source.data() == list.data()) {
        list.resize(source.size());
    } else {
        list.assign(source.begin(), source.end());
    }
}

}  // namespace

void Mesh::SetVertices(std::span<const Vec3> vertices) {
    if (vertices.size() != mVertices.size()) DropAllButVertices();
    Assign(mVertices, vertices);

    // Starts from the first vertex, not from zero: vertices with x from 5 to 7 must not give
    // bounds that reach back to 0. An empty mesh gets a box of no size at the origin.
    Vec3 min = mVertices.empty() ? Vec3() : mVertices.front();
    Vec3 max = min;
    for (const Vec3& vertex : mVertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    mBounds = Engine::Bounds::FromMinMax(min, max);
    MarkChanged();
}

template <class T>
void Mesh::SetPerVertex(std::vector<T>& list, std::span<const T> values, const char* what) {
    // An empty span is accepted and removes the list.
    if (!values.empty() && values.size() != mVertices.size()) {
        throw Error(fmt::format("Mesh '{}': {} {} for {} vertices", Name(), values.size(), what, mVertices.size()));
    }
    Assign(list, values);
    MarkChanged();
}

void Mesh::SetNormals(std::span<const Vec3> normals) {
    SetPerVertex(mNormals, normals, "normals");
}

void Mesh::SetColors(std::span<const Color> colors) {
    SetPerVertex(mColors, colors, "colours");
}

void Mesh::SetUVs(std::span<const Vec2> uvs) {
    SetPerVertex(mUVs, uvs, "texture coordinates");
    // The plain coordinates replace channel 0, so its four-float version must go.
    mWideUVs[0].clear();
}

void Mesh::SetWideUVs(int channel, std::span<const Vec4> uvs) {
    // A negative channel turns into a huge index, so at() throws for it too.
    SetPerVertex(mWideUVs.at(static_cast<std::size_t>(channel)), uvs, "texture coordinates");
    // Keeps UVs() in step by dropping z and w: (0.1, 0.2, 3, 4) becomes (0.1, 0.2). Channel 1
    // leaves it alone.
    if (channel == 0) mUVs = std::vector<Vec2>(uvs.begin(), uvs.end());
}

void Mesh::SetSubMeshCount(int count) {
    // Sub-meshes that remain keep their triangles, and new ones start empty. A count of 0 or less
    // becomes 1.
    mSubMeshes.resize(static_cast<std::size_t>(std::max(count, 1)));
    MarkChanged();
}

const std::vector<int>& Mesh::Triangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        throw Error(fmt::format("Mesh '{}': no sub-mesh {}; it has {}", Name(), subMesh, SubMeshCount()));
    }
    return mSubMeshes[subMesh];
}

std::vector<int> Mesh::AllTriangles() const {
    std::vector<int> all;
    for (const std::vector<int>& indices : mSubMeshes) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

void Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
    if (subMesh < 0 || subMesh > SubMeshCount()) {
        throw Error(fmt::format("Mesh '{}': no sub-mesh {}; it has {}", Name(), subMesh, SubMeshCount()));
    }
    if (indices.size() % 3 != 0) {
        throw Error(fmt::format("Mesh '{}': {} indices are not whole triangles", Name(), indices.size()));
    }
    // With 4 vertices, index 3 passes and 4 throws. RecalculateNormals relies on this and indexes
    // without checks.
    const auto stray = std::ranges::find_if(indices, [&](int index) { return index < 0 || index >= VertexCount(); });
    if (stray != indices.end()) {
        throw Error(fmt::format("Mesh '{}': no vertex {}; it has {}", Name(), *stray, VertexCount()));
    }
    // With one sub-mesh, 1 adds a second and 2 has already thrown. Growing the outer list moves
    // the inner vectors but not their elements, so `indices` may point into another sub-mesh.
    if (subMesh == SubMeshCount()) mSubMeshes.emplace_back();
    Assign(mSubMeshes[subMesh], indices);
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    mNormals.assign(mVertices.size(), Vec3());
    for (const std::vector<int>& indices : mSubMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // The cross product is twice as long as the triangle's area, so summing it
            // unnormalised gives the weighting: legs of 1 and 1 add a length of 1, legs of 2 and 2
            // add 4.
            const Vec3 weighted = glm::cross(mVertices[b] - mVertices[a], mVertices[c] - mVertices[a]);
            for (const int corner : {a, b, c}) mNormals[corner] += weighted;
        }
    }
    // Not Normalized(): the weights of small but visible triangles lie below its threshold.
    for (Vec3& normal : mNormals) {
        const float length = glm::length(normal);
        // Unused vertices, and those whose triangles cancel out, have length 0 and get a zero
        // normal instead of a division by zero.
        normal = length > 0 && std::isfinite(length) ? normal / length : Vec3();
    }
    MarkChanged();
}

void Mesh::Clear() {
    SetVertices({});
    // Dropping the lists empties the sub-meshes but keeps their number, so it is reset separately.
    SetSubMeshCount(1);
}

// Triangles go too, since an index of 9 would be out of range after a change from 10 vertices to
// 4. clear() keeps the memory for the next fill.
void Mesh::DropAllButVertices() {
    mNormals.clear();
    mColors.clear();
    mUVs.clear();
    for (std::vector<Vec4>& uvs : mWideUVs) uvs.clear();
    for (std::vector<int>& indices : mSubMeshes) indices.clear();
}

}  // namespace Engine
