#include "framework/Visuals/Sprites/UImageSprite.h"

#include "engine/Core/Error.h"
#include "engine/Widgets/CanvasImage.h"
#include "engine/Widgets/RectTransform.h"

namespace Corvand::Visuals {

Engine::CanvasImage& UImageSprite::Image() {
    if (!mImage) mImage = GetObject().GetComponent<Engine::CanvasImage>();
    if (!mImage) throw Engine::Error("There is no UI image attached!");
    return *mImage;
}

Engine::RectTransform* UImageSprite::InterfaceRect() const {
    return GetObject().GetComponent<Engine::RectTransform>();
}

void UImageSprite::OnComponentIsAwaking() {
    AnySprite::OnComponentIsAwaking();
    AdoptColor(Image().Color);
}

void UImageSprite::OnAnySpriteIsChangedTransparency() {
    AnySprite::OnAnySpriteIsChangedTransparency();
    Image().Color = PaintedColor();
}

}  // namespace Corvand::Visuals
