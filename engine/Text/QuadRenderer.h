#pragma once

#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Text/QuadBatch.h"

namespace Engine {

class QuadSource;

/// Draws what the QuadSource on its object paints. The mesh is uploaded only when the quads differ from the last ones.
class QuadRenderer final : public Renderer {
public:
    /// The one on a component's object, added when there is none.
    static QuadRenderer& Beside(const Component& source);

protected:
    void Submit(DrawList& list) override;
    bool IsOverlay() const override;
    Engine::Bounds LocalBounds() const override;

private:
    QuadSource* Source() const;
    void RebuildMesh();

    QuadBatch mBatch;
    QuadBatch::Contents mMeshContents;
    Mesh mMesh;
    std::vector<int> mIndices;
};

}  // namespace Engine
