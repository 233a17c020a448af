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

/// How large the camera's view shows a picture of `unscaledSize` world units on that object, with the scale of every
/// object above it; the view's axes and the object's are taken to be alike, as for any rectangle of a texture.
Vec2 DrawnViewSize(const OrthoCamera& camera, const Engine::Transform& object, const Vec2& unscaledSize) {
    const Vec2 across = camera.WorldToViewSize(object.VectorToWorld({unscaledSize.x, 0, 0}));
    const Vec2 up = camera.WorldToViewSize(object.VectorToWorld({0, unscaledSize.y, 0}));
    return {across.x, up.y};
}

/// Gives the object a world scale of `scale` across and up, whatever the scale of its parents.
void SetWorldScaleOnView(Engine::Transform& object, float scale) {
    const Engine::Transform* parent = object.Parent();
    const Engine::Vec3 parentScale = parent ? parent->WorldScale() : Engine::Vec3(1);
    const Engine::Vec3 local = Engine::DivideOrZero(Engine::Vec3(scale, scale, 1), parentScale);
    object.SetLocalScale({local.x, local.y, 1});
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
    // Signed: a mirrored axis runs through the texture the other way.
    Vec2 size = DrawnViewSize(*camera, source->GetTransform(), unscaledSize);
    if (mClip.IsFitting) {
        const float scale = ScaleToCover(viewRect, center, unscaledSize);
        SetWorldScaleOnView(GetTransform(), scale);
        size = scale * unscaledSize;
    }

    const Vec2 extent = glm::abs(size);
    const Vec2 corner = center - extent * 0.5f;
    const Rect shown = Rect::FromMinMax(glm::max(viewRect.Min(), corner), glm::min(viewRect.Max(), corner + extent));
    const Vec2 partSize = shown.Size() / extent * pixels;
    const Vec2 fromStart = glm::mix(shown.Min() - corner, corner + extent - shown.Max(), glm::lessThan(size, Vec2(0)));
    Vec2 partMin = fromStart / extent * pixels;
    if (isAligning)
        partMin = {Aligned(partMin.x, partSize.x, pixels.x, alignX), Aligned(partMin.y, partSize.y, pixels.y, alignY)};

    // An empty sprite shows nothing but keeps the texture for the next clip.
    const bool isEmpty = !(shown.Width > 0 && shown.Height > 0) || !Engine::IsFinite(Engine::Vec4(partMin, partSize));
    const Rect part = isEmpty ? Rect() : Rect{partMin.x, partMin.y, partSize.x, partSize.y};
    const Vec2 toCenter = glm::mix(center - shown.Min(), shown.Max() - center, glm::lessThan(size, Vec2(0)));
    const Vec2 pivot = source == this && !isEmpty ? toCenter / shown.Size() : Vec2(0.5f);
    // At the source's pixels a unit, so that the part is drawn as large as it was.
    SetSprite(std::make_shared<Engine::Sprite>(picture->Texture(), part, pivot, picture->PixelsPerUnit()));
}

void AnySprite::Flush() {
    LoadComponent();
    OnAnySpriteIsFlushing();
}

}  // namespace Corvand::Visuals
