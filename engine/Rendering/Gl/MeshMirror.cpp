#include "engine/Rendering/Gl/MeshMirror.h"

#include "engine/Rendering/Mesh.h"

namespace Engine::Gl {
namespace {

struct Stream {
    Attribute Location;
    int Components;
    std::span<const std::byte> Bytes;
};

template <class T>
Stream StreamOf(Attribute location, const std::vector<T>& values) {
    constexpr std::size_t Size = sizeof(T);
    return {location, Size / sizeof(float), std::as_bytes(std::span(values))};
}

/// GL takes offsets into the bound buffer as pointers.
const void* AsOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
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
    std::size_t size = 0;
    for (const Stream& stream : streams) size += stream.Bytes.size();
    glBindBuffer(GL_ARRAY_BUFFER, mVertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), nullptr,
                 Version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);

    std::size_t offset = 0;
    for (const Stream& stream : streams) {
        if (stream.Bytes.empty()) {
            glDisableVertexAttribArray(stream.Location);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), std::ssize(stream.Bytes), stream.Bytes.data());
        glVertexAttribPointer(stream.Location, stream.Components, GL_FLOAT, GL_FALSE, 0, AsOffset(offset));
        glEnableVertexAttribArray(stream.Location);
        offset += stream.Bytes.size();
    }
}

void MeshMirror::UploadIndices(const Mesh& mesh) {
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
    const std::size_t start = mSubMeshStarts.at(first);
    const auto indexCount = static_cast<GLsizei>(mSubMeshStarts.at(first + count) - start);
    glBindVertexArray(mLayout.Name());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, AsOffset(start * sizeof(int)));
    return indexCount / 3;
}

}  // namespace Engine::Gl
