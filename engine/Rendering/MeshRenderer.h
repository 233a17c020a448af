#pragma once

#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/Renderer.h"

namespace Engine {

/// Draws the mesh of its object's MeshFilter. A sub-mesh without a material is drawn plain white and lit.
class MeshRenderer : public Renderer {
public:
    /// Multiplies the colour of every material.
    Color Tint = Color::White();

    static void Describe(Fields<MeshRenderer>& fields);

protected:
    void Submit(DrawList& list) override;
    Engine::Bounds LocalBounds() const override;

private:
    const Mesh* FindMesh() const;

    mutable Handle<MeshFilter> mFilter;
};

}  // namespace Engine
