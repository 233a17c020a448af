/*
 * Copies a mesh into one vertex buffer and one index buffer, and draws runs of its sub-meshes from
 * them. Upload binds the vertex array first, so that it records the attribute layout and the index
 * buffer; Draw then has to bind nothing else. UploadIndices also notes where each sub-mesh starts,
 * which Draw relies on, so an Upload must come before the first Draw.
 */
#include "engine/Rendering/Gl/MeshMirror.h"

#include <cstring>

#include "engine/Core/Error.h"
#include "engine/Rendering/Mesh.h"

namespace Engine::Gl {
namespace {

/// GL takes offsets into the bound buffer as pointers.
const void* AsOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// One vertex attribute as raw floats. The bytes are borrowed from the mesh, so a stream must not
// outlive the upload.
struct Stream {
    Attribute Location;
    int Components;
    std::span<const std::byte> Bytes;

    std::size_t BytesPerVertex() const { return Bytes.empty() ? 0 : Components * sizeof(float); }

    /// Writes the values into every vertex of the bound buffer, and points the attribute at them.
    void Interleave(std::byte* vertices, std::size_t offset, std::size_t stride) const {
        // An earlier upload may have enabled this attribute. Once disabled, it reads the constant
        // value set with glVertexAttrib, as the painter does for normals and colours.
        if (Bytes.empty()) return glDisableVertexAttribArray(Location);

        const std::size_t size = BytesPerVertex();
        for (std::size_t vertex = 0; vertex < Bytes.size() / size; ++vertex) {
            std::memcpy(vertices + vertex * stride + offset, &Bytes[vertex * size], size);
        }
        glVertexAttribPointer(Location, Components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), AsOffset(offset));
        glEnableVertexAttribArray(Location);
    }
};

template <class T>
Stream StreamOf(Attribute location, const std::vector<T>& values) {
    constexpr std::size_t Size = sizeof(T);
    return {location, Size / sizeof(float), std::as_bytes(std::span(values))};
}

}  // namespace

MeshMirror::MeshMirror(const std::shared_ptr<Ledger>& ledger)
    : mLayout(Object::Kind::VertexArray, ledger),
      mVertices(Object::Kind::Buffer, ledger),
      mIndices(Object::Kind::Buffer, ledger) {}

void MeshMirror::Upload(const Mesh& mesh) {
    glBindVertexArray(mLayout.Name());
    UploadVertices(mesh);
    UploadIndices(mesh);
}

void MeshMirror::UploadVertices(const Mesh& mesh) {
    const std::array streams{
        StreamOf(PositionAttribute, mesh.Vertices()),
        StreamOf(NormalAttribute, mesh.Normals()),
        mesh.WideUVs(0).empty() ? StreamOf(UVAttribute, mesh.UVs()) : StreamOf(UVAttribute, mesh.WideUVs(0)),
        StreamOf(UV2Attribute, mesh.WideUVs(1)),
        StreamOf(ColorAttribute, mesh.Colors()),
    };
    // Interleaved, so that the offsets do not depend on the number of vertices. A software driver compiles the vertex
    // shader anew for every set of offsets, which would stall the frame in which a block's pieces first show.
    std::size_t stride = 0;
    // Missing streams add nothing. Streams of three, three and two floats make a stride of 32
    // bytes, with offsets 0, 12 and 24.
    for (const Stream& stream : streams) stride += stream.BytesPerVertex();
    const auto size = static_cast<GLsizeiptr>(stride * mesh.Vertices().size());
    glBindBuffer(GL_ARRAY_BUFFER, mVertices.Name());
    // Painter::Updated sets Version after Upload returns, so this still sees the former one: 0
    // gives the static hint, a later upload the dynamic one.
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, Version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
    // GL refuses to map a range of length zero.
    if (size == 0) return;

    auto* vertices = static_cast<std::byte*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, size, GL_MAP_WRITE_BIT));
    if (!vertices) throw Error("There is no graphics memory left for the mesh '" + mesh.Name() + "'");
    std::size_t offset = 0;
    for (const Stream& stream : streams) {
        stream.Interleave(vertices, offset, stride);
        offset += stream.BytesPerVertex();
    }
    glUnmapBuffer(GL_ARRAY_BUFFER);
}

void MeshMirror::UploadIndices(const Mesh& mesh) {
    // Running totals: sub-meshes of 6 and 3 indices give 0, 6, 9. The last entry is the size of
    // the whole buffer.
    mSubMeshStarts.assign(1, 0);
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        mSubMeshStarts.push_back(mSubMeshStarts.back() + mesh.Triangles(i).size());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mSubMeshStarts.back() * sizeof(int)), nullptr,
                 Version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        const auto bytes = std::as_bytes(std::span(mesh.Triangles(i)));
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(mSubMeshStarts[i] * sizeof(int)),
                        std::ssize(bytes), bytes.data());
    }
}

int MeshMirror::Draw(int first, int count) const {
    // With starts 0, 6, 9, drawing two sub-meshes from 0 takes 9 indices, or 3 triangles. at()
    // throws when the range goes past the last sub-mesh.
    const std::size_t start = mSubMeshStarts.at(first);
    const auto indexCount = static_cast<GLsizei>(mSubMeshStarts.at(first + count) - start);
    glBindVertexArray(mLayout.Name());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, AsOffset(start * sizeof(int)));
    return indexCount / 3;
}

}  // namespace Engine::Gl
