#pragma once

#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/SpriteMesh.h"

namespace Engine {

/// Draws a sprite in its object's xy plane. It starts with the shared material "Sprite".
class SpriteRenderer : public Renderer {
public:
    /// Its texture takes the place of the material's "_MainTex".
    std::shared_ptr<Engine::Sprite> Sprite;
    Engine::Color Color = Engine::Color::White();
    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;

    SpriteRenderer();

    /// In world units; the sprite's own until it is set. A Simple sprite is drawn at its own size regardless.
    Vec2 Size() const { return mSize.value_or(Sprite ? Sprite->Size() : Vec2()); }
    void SetSize(const Vec2& size) { mSize = size; }

    static void Describe(Fields<SpriteRenderer>& fields);

protected:
    void Submit(DrawList& list) override;
    Engine::Bounds LocalBounds() const override;

private:
    /// What the mesh was last built from.
    struct Shape {
        std::weak_ptr<Engine::Sprite> Sprite;
        SpriteDrawMode Mode = SpriteDrawMode::Simple;
        Vec2 Size;
    };

    Vec2 DrawnSize() const { return DrawMode == SpriteDrawMode::Simple ? Sprite->Size() : Size(); }

    std::optional<Vec2> mSize;
    Shape mShape;
    SpriteMesh mMesh;
};

}  // namespace Engine
