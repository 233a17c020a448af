#pragma once

#include "framework/Visuals/Sprites/AnySprite.h"

namespace Engine {
class CanvasImage;
class RectTransform;
}  // namespace Engine

namespace Corvand::Visuals {

/// The sprite for a CanvasImage on the same object. It starts with the image's colour.
class UImageSprite : public AnySprite {
public:
    /// Throws when the object has none.
    Engine::CanvasImage& Image();
    /// Null when the object has none.
    Engine::RectTransform* InterfaceRect() const;

protected:
    void OnComponentIsAwaking() override;
    void OnAnySpriteIsChangedTransparency() override;

private:
    Engine::Handle<Engine::CanvasImage> mImage;
};

}  // namespace Corvand::Visuals
