#pragma once

#include "engine/Text/QuadSource.h"
#include "engine/Text/TextMesh.h"

namespace Engine {

/// Text in the world, in its object's x-y plane. It adds the QuadRenderer that draws it, when the object has none.
class WorldText final : public TextMesh, public QuadSource {
public:
    /// Of the area, which is centred on the object. With no size the text is aligned at that point and never wraps.
    Vec2 Size;

    WorldText();

    void Paint(QuadBatch& batch) override;
    Rect PaintedRect() const override { return Layout().Box; }

    static void Describe(Fields<WorldText>& fields);

protected:
    Rect Area() const override { return Rect::FromMinMax(Size * -0.5f, Size * 0.5f); }
    void OnCreate() override;
};

}  // namespace Engine
