/*
 * Submits one DrawItem per sub-mesh. Submit and LocalBounds share FindMesh, which caches the
 * filter but not its mesh, so a swapped mesh shows at the next call.
 */
#include "engine/Rendering/MeshRenderer.h"

#include "engine/Rendering/RenderSystem.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("Tint", &MeshRenderer::Tint);
}

void MeshRenderer::Submit(DrawList& list) {
    const Mesh* mesh = FindMesh();
    for (int subMesh = 0; mesh && subMesh < mesh->SubMeshCount(); ++subMesh) {
        DrawItem item = ItemFor(*mesh, subMesh);
        if (!item.Material) item.Material = RenderSystem::Current().BuiltInMaterial("Lit").get();
        item.Tint = Tint;
        list.Add(item);
    }
}

Bounds MeshRenderer::LocalBounds() const {
    const Mesh* mesh = FindMesh();
    return mesh ? mesh->Bounds() : Engine::Bounds();
}

const Mesh* MeshRenderer::FindMesh() const {
    // Looks again when the cached filter is doomed; while there is none, each call searches.
    if (!mFilter || mFilter->IsDoomed()) mFilter = GetObject().GetComponent<MeshFilter>();
    return mFilter ? mFilter->Mesh.get() : nullptr;
}

}  // namespace Engine
