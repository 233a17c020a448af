/*
 * Marks a line's geometry and cached samples as stale and passes that on to its sprite, which has
 * to be set before the sprite can be told.
 */
#include "framework/Visuals/Bezier/BezierMeshSprite_Line.h"

#include "framework/Visuals/Bezier/BezierMeshSprite.h"

namespace Corvand::Visuals {

void BezierMeshSprite_Line::SetDirty() {
    IsDirty = true;
    SetCacheDirty();
    if (Sprite) Sprite->SetMeshDirty(false);
}

void BezierMeshSprite_Line::OnLineIsCreatedInSprite(BezierMeshSprite& sprite, BezierNode p0, BezierNode p1) {
    Sprite = &sprite;
    P0 = std::move(p0);
    P1 = std::move(p1);
    SetDirty();
}

float BezierMeshSprite_Line::ControlLength() const {
    // Adds the three sides of the polygon; handles are offsets from their nodes, hence the sums.
    return glm::length(P0->HNext) + glm::distance(P0->P + P0->HNext, P1->P + P1->HPrev) + glm::length(P1->HPrev);
}

void BezierMeshSprite_Line::ForgetMesh() {
    MeshObject = nullptr;
    MeshFilter = nullptr;
    MeshRenderer = nullptr;
    Mesh = nullptr;
}

}  // namespace Corvand::Visuals
