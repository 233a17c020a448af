#pragma once

#include <memory>
#include <optional>

#include "engine/Core/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Widgets/Graphic.h"

namespace Engine {

class Picture;

/// A picture or a plain colour in the object's rectangle. A picture with a border is sliced to fill the rectangle; any
/// other is fitted into it, centred and in its own proportions.
class CanvasImage final : public Component, public Graphic {
public:
    std::shared_ptr<Engine::Picture> Picture;
    Engine::Color Color = Engine::Color::White();  ///< Multiplies the picture.
    /// With this the colour blends from Color at the top to here at the bottom. Color's alpha fades both.
    std::optional<Engine::Color> BottomColor;
    /// Canvas units per unit of the picture's border. Corners that do not fit shrink further, keeping their shape.
    float BorderScale = 1;
    /// Keeps presses in its rectangle from what lies behind, as a card or a curtain does.
    bool TakesPresses = false;

    void Paint(QuadBatch& batch, const Rect& rect) const override;

    static void Describe(Fields<CanvasImage>& fields);
};

}  // namespace Engine
