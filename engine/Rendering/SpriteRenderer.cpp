/*
 * Draws a sprite through a mesh that Submit rebuilds when the sprite, mode or drawn size differs
 * from the last build; texture and tint go into the draw item, so a new colour needs no rebuild.
 */
#include "engine/Rendering/SpriteRenderer.h"

#include "engine/Rendering/RenderSystem.h"
#include "engine/Scene/Fields.h"

namespace Engine {

SpriteRenderer::SpriteRenderer() {
    SetMaterial(RenderSystem::Current().BuiltInMaterial("Sprite"));
}

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("Sprite", &SpriteRenderer::Sprite);
    fields.Add("Color", &SpriteRenderer::Color);
    fields.Add("DrawMode", &SpriteRenderer::DrawMode);
    fields.Add("Size", &SpriteRenderer::mSize);
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!Sprite) return;
    // An expired weak pointer locks to null, so a new sprite at a dead one's address still counts
    // as different.
    if (mShape.Sprite.lock() != Sprite || mShape.Mode != DrawMode || mShape.Size != DrawnSize()) {
        mShape = {Sprite, DrawMode, DrawnSize()};
        mMesh.Build(*Sprite, DrawMode, DrawnSize());
    }
    DrawItem item = ItemFor(mMesh.Built());
    item.Texture = Sprite->Texture().get();
    item.Tint = Color;
    list.Add(item);
}

Bounds SpriteRenderer::LocalBounds() const {
    if (!Sprite) return {};
    // A pivot of 0 on a width of 2 puts the centre at 1; extents stay positive for mirrored sizes.
    return {Vec3((0.5f - Sprite->Pivot()) * DrawnSize(), 0), Vec3(glm::abs(DrawnSize()) / 2.0f, 0)};
}

}  // namespace Engine
