/*
 * Builds a separate mesh from a sprite's image and can show it on the component's own object. A
 * refresh finds the sprite, builds its outline in simple mode at the image's own size and wraps
 * that in a new mesh, so a mesh returned earlier stays as it was.
 */
#include "framework/Visuals/Pools/SpriteMesh.h"

#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Creation.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Corvand::Visuals {

using namespace Common;

void SpriteMesh::Describe(Engine::Fields<SpriteMesh>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("SourceSprite", &SpriteMesh::SourceSprite);
    fields.Add("HasFilter", &SpriteMesh::HasFilter);
}

std::shared_ptr<Engine::Mesh> SpriteMesh::RefreshMesh() {
    LoadComponent();
    // The search takes in inactive objects, so a hidden sprite can serve as the source.
    AnySprite* source =
        SourceSprite ? SourceSprite.Get() : GetObject().GetComponentInTree<AnySprite>(Engine::Search::IncludeInactive);
    const std::shared_ptr<Engine::Sprite> sprite = source ? source->Sprite() : nullptr;
    if (!sprite) return nullptr;
    source->LoadComponent();

    Engine::SpriteMesh outline;
    outline.Build(*sprite, Engine::SpriteDrawMode::Simple, sprite->Size());
    auto mesh = std::make_shared<Engine::Mesh>(outline.Built());
    mesh->SetName(source->GetObject().Name() + "-mesh");
    if (HasFilter) {
        // The filter and the caller share one mesh, so a change the caller makes to it also
        // reaches the filter.
        Toolkit::AddOneComponent<Engine::MeshFilter>(this)->Mesh = mesh;
        Toolkit::AddOneComponent<Engine::MeshRenderer>(this);
    }
    return mesh;
}

}  // namespace Corvand::Visuals
