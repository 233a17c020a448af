#pragma once

#include <vector>

#include "engine/Rendering/Gl/Object.h"
#include "engine/Rendering/GpuResource.h"

namespace Engine {
class Mesh;
}

namespace Engine::Gl {

/// Vertex inputs, at the locations that Shaders/Include/Common.glsl gives them.
enum Attribute : GLuint { PositionAttribute, NormalAttribute, UVAttribute, UV2Attribute, ColorAttribute };

class MeshMirror : public GpuMirror {
public:
    explicit MeshMirror(const std::shared_ptr<Ledger>& ledger);

    bool IsAlive() const { return mLayout.IsAlive(); }
    void Upload(const Mesh& mesh);
    /// Draws `count` sub-meshes from `first` on in one call, and says how many triangles they have.
    int Draw(int first, int count) const;

private:
    void UploadVertices(const Mesh& mesh);
    void UploadIndices(const Mesh& mesh);

    Object mLayout;
    Object mVertices;
    Object mIndices;
    std::vector<std::size_t> mSubMeshStarts;  ///< In indices; one more than there are sub-meshes.
};

}  // namespace Engine::Gl
