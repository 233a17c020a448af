#pragma once

#include "engine/Text/TextMesh.h"
#include "engine/Widgets/Graphic.h"

namespace Engine {

/// Text on a canvas; its area is the object's rectangle. It takes no presses.
class CanvasText final : public TextMesh, public Graphic {
public:
    void Paint(QuadBatch& batch, const Rect& rect) const override { PaintText(batch, rect); }

protected:
    Rect Area() const override;
};

}  // namespace Engine
