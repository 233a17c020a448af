/*
 * Paints text in the plane of its object, within the area that Size gives.
 */
#include "engine/Text/WorldText.h"

#include "engine/Scene/Scene.h"
#include "engine/Text/QuadRenderer.h"

namespace Engine {

WorldText::WorldText() {
    // In world units, where the 28 of TextMesh would make an em 28 units high.
    FontSize = 1;
    FontSizeMin = 0.1f;
    FontSizeMax = 1;
}

void WorldText::Paint(QuadBatch& batch) {
    if (!IsRunning()) return;
    batch.Place(GetTransform().LocalToWorld());
    PaintText(batch, Area());
}

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Inherit<TextMesh>();
    fields.Add("Size", &WorldText::Size);
}

void WorldText::OnCreate() {
    QuadRenderer::Beside(*this);
}

}  // namespace Engine
