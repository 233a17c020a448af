#include <algorithm>

#include "engine/Rendering/Sprite.h"
#include "framework/Visuals/Cameras/OrthoCamera.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Corvand::Visuals {

using Engine::Rect;
using Engine::Vec2;

namespace {

Vec2 PictureSize(const Engine::SceneObject& object, const Engine::Texture& texture) {
    const auto* picture = object.GetComponent<LoadedPicture>();
    const Engine::Vec2i loaded = picture ? picture->LoadedSize() : Engine::Vec2i();
    return loaded.x > 0 && loaded.y > 0 ? loaded : texture.Size();
}

/// At least 1.
float ScaleToCover(const Rect& rect, const Vec2& center, const Vec2& size) {
    const Vec2 scale = glm::max(center - rect.Min(), rect.Max() - center) / (size * 0.5f);
    return std::max({1.0f, scale.x, scale.y});
}

/// Moves a span's start towards 0 for a positive alignment, and its end towards `whole` for a negative one.
float Aligned(float start, float length, float whole, float align) {
    return start - (align > 0 ? start : whole - (start + length)) * align;
}

}  // namespace

void AnySprite::SetClipOnViewRect(const Rect& viewRect, bool isFitting, bool isAligning, float alignX, float alignY) {
    const Clip clip{viewRect, isFitting, isAligning, {alignX, alignY}};
    const bool isSameAlignment = isAligning == mClip.IsAligning && (!isAligning || clip.Align == mClip.Align);
    if (viewRect == mClip.ViewRect && isFitting == mClip.IsFitting && isSameAlignment) return;
    mClip = clip;
    RefreshClipOnView();
}

void AnySprite::RefreshClipOnView() {
    CopySpriteClippedOnView(this, mClip.ViewRect, mClip.IsAligning, mClip.Align.x, mClip.Align.y);
}

void AnySprite::CopySpriteClippedOnView(AnySprite* source, const Rect& viewRect, bool isAligning, float alignX,
                                        float alignY) {
    if (!source || !(viewRect.Width > 0 && viewRect.Height > 0)) return;
    LoadComponent();
    source->LoadComponent();
    const auto* camera = dynamic_cast<OrthoCamera*>(MainCamera());
    const std::shared_ptr<Engine::Sprite> picture = source->Sprite();
    if (!camera || !picture) return;

    const Vec2 center = camera->WorldToViewPoint(source->GetTransform().Position());
    const Vec2 pixels = PictureSize(source->GetObject(), *picture->Texture());
    const Vec2 unscaledSize = pixels / picture->PixelsPerUnit();
    Vec2 scale = source->GetTransform().LocalScale();
    if (mClip.IsFitting) {
        scale = Vec2(ScaleToCover(viewRect, center, unscaledSize));
        GetTransform().SetLocalScale({scale, 1});
    }

    const Vec2 size = scale * unscaledSize;
    const Vec2 corner = center - size * 0.5f;
    const Rect shown = Rect::FromMinMax(glm::max(viewRect.Min(), corner), glm::min(viewRect.Max(), corner + size));
    const Vec2 partSize = shown.Size() / size * pixels;
    Vec2 partMin = (shown.Min() - corner) / size * pixels;
    if (isAligning)
        partMin = {Aligned(partMin.x, partSize.x, pixels.x, alignX), Aligned(partMin.y, partSize.y, pixels.y, alignY)};

    // An empty sprite shows nothing but keeps the texture for the next clip.
    const bool isEmpty = !(shown.Width > 0 && shown.Height > 0) || !Engine::IsFinite(Engine::Vec4(partMin, partSize));
    const Rect part = isEmpty ? Rect() : Rect{partMin.x, partMin.y, partSize.x, partSize.y};
    const Vec2 pivot = source == this && !isEmpty ? (center - shown.Min()) / shown.Size() : Vec2(0.5f);
    SetSprite(std::make_shared<Engine::Sprite>(picture->Texture(), part, pivot));
}

void AnySprite::Flush() {
    LoadComponent();
    OnAnySpriteIsFlushing();
}

}  // namespace Corvand::Visuals
