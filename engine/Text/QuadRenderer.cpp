/*
 * Lets the QuadSource on the same object paint into a batch, and turns the result into one mesh
 * with a submesh for each run. Submit repaints on every call but rebuilds the mesh only when the
 * quads, pages or materials differ from mMeshContents, the copy from the last rebuild. RebuildMesh
 * and Submit walk the runs in the same order, which ties submesh numbers to runs.
 */
#include "engine/Text/QuadRenderer.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Text/Atlas.h"
#include "engine/Text/QuadSource.h"

namespace Engine {

QuadRenderer& QuadRenderer::Beside(const Component& source) {
    auto* renderer = source.GetObject().GetComponent<QuadRenderer>();
    return renderer ? *renderer : source.GetObject().AddComponent<QuadRenderer>();
}

void QuadRenderer::Submit(DrawList& list) {
    QuadSource* source = Source();
    if (!source) return;

    mBatch.Begin(source->IsOverlay() ? nullptr : &list.View());
    source->Paint(mBatch);
    if (mBatch.Collected() != mMeshContents) RebuildMesh();

    int subMesh = 0;
    for (const QuadBatch::Run& run : mMeshContents.Runs) {
        const Engine::Material* material = run.Material ? run.Material : Atlas::Current().Material().get();
        // The texture comes from the run, so one material can serve several pages.
        list.Add({.Mesh = &mMesh, .SubMesh = subMesh++, .Material = material, .Texture = run.Page});
    }
}

bool QuadRenderer::IsOverlay() const {
    const QuadSource* source = Source();
    return source && source->IsOverlay();
}

Bounds QuadRenderer::LocalBounds() const {
    const QuadSource* source = Source();
    const Rect rect = source ? source->PaintedRect() : Rect{};
    // Flat, because quads are placed at z = 0 of their space.
    return Engine::Bounds::FromMinMax({rect.Min(), 0}, {rect.Max(), 0});
}

QuadSource* QuadRenderer::Source() const {
    return GetObject().GetComponent<QuadSource>();
}

void QuadRenderer::RebuildMesh() {
    mMeshContents = mBatch.Collected();
    mMesh.SetVertices(mMeshContents.Positions);
    mMesh.SetUVs(mMeshContents.UVs);
    mMesh.SetColors(mMeshContents.Colors);
    mMesh.SetSubMeshCount(static_cast<int>(mMeshContents.Runs.size()));

    int subMesh = 0;
    // Counts on across the runs, as they share one vertex list. After a run of two quads the next
    // starts at vertex 8, with triangles 8, 9, 10 and 8, 10, 11.
    int vertex = 0;
    for (const QuadBatch::Run& run : mMeshContents.Runs) {
        mIndices.clear();
        for (int quad = 0; quad < run.QuadCount; ++quad, vertex += 4) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) mIndices.push_back(vertex + corner);
        }
        mMesh.SetTriangles(mIndices, subMesh++);
    }
}

}  // namespace Engine
