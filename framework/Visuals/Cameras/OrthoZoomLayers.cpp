/*
 * Shows, fades and hides layers by the height of the orthographic camera's view. Loading stores
 * where the layers stand, and each late camera update then goes through them from the widest look
 * to the closest, until one covers the rest.
 */
#include "framework/Visuals/Cameras/OrthoZoomLayers.h"

#include <algorithm>

#include "framework/Visuals/Cameras/OrthoCamera.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Corvand::Visuals {

void OrthoZoomLayer::Describe(Engine::Fields<OrthoZoomLayer>& fields) {
    fields.Add("LayerObject", &OrthoZoomLayer::LayerObject);
    fields.Add("LayerOriginalPosition", &OrthoZoomLayer::LayerOriginalPosition);
    fields.Add("VisibleHeight", &OrthoZoomLayer::VisibleHeight);
    fields.Add("FadingOnViewHeight", &OrthoZoomLayer::FadingOnViewHeight);
    fields.Add("IsFullCovering", &OrthoZoomLayer::IsFullCovering);
}

void OrthoZoomLayers::LoadLayers() {
    for (auto next = Layers.rbegin(); next != Layers.rend(); ++next) {
        OrthoZoomLayer& layer = *next;
        // With an offset of 0 layers are hidden by deactivating them, so no position is needed.
        // Otherwise the layers must stand at their home positions here, since SetVisible later
        // places them from what is stored.
        if (!layer.LayerObject || InvisibleOffset == 0) continue;
        layer.LayerOriginalPosition = layer.LayerObject->GetTransform().Position();
        layer.LayerObject->SetActive(true);
    }
}

void OrthoZoomLayers::RefreshLayers() {
    // With another kind of camera the layers stay as they are.
    const auto* camera = dynamic_cast<OrthoCamera*>(MainCamera());
    if (!camera) return;

    bool isCovered = false;
    for (auto next = Layers.rbegin(); next != Layers.rend(); ++next) {
        const OrthoZoomLayer& layer = *next;
        if (!layer.LayerObject) continue;
        const float excess = camera->GetViewHeight() - layer.VisibleHeight;
        const bool isVisible = !isCovered && excess >= 0;
        SetVisible(layer, isVisible);
        if (!isVisible) continue;

        // With a VisibleHeight of 10 and a fading of 2, a view height of 11 gives 0.5, and the
        // closer layers still show behind it. At 12 it reaches 1, and a covering layer hides them.
        // A fading of 0 shows the layer at once, without dividing by zero.
        const float alpha = layer.FadingOnViewHeight > 0 ? std::min(1.0f, excess / layer.FadingOnViewHeight) : 1;
        if (auto* sprite = LoadComponent<AnySprite>(layer.LayerObject)) sprite->SetLocalTransparency(alpha);
        isCovered = alpha >= 1 && layer.IsFullCovering;
    }
}

void OrthoZoomLayers::Describe(Engine::Fields<OrthoZoomLayers>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("Layers", &OrthoZoomLayers::Layers);
    fields.Add("InvisibleOffset", &OrthoZoomLayers::InvisibleOffset);
}

void OrthoZoomLayers::OnCameraIsLoaded() {
    PureCameraComponent::OnCameraIsLoaded();
    // Positions have to be stored before the first refresh moves the layers.
    LoadLayers();
    RefreshLayers();
}

void OrthoZoomLayers::OnCameraIsLateUpdating() {
    PureCameraComponent::OnCameraIsLateUpdating();
    if (GetObject().IsActive()) RefreshLayers();
}

void OrthoZoomLayers::SetVisible(const OrthoZoomLayer& layer, bool isVisible) const {
    if (InvisibleOffset == 0) return layer.LayerObject->SetActive(isVisible);
    const Engine::Vec3 offset(isVisible ? 0 : InvisibleOffset, 0, 0);
    layer.LayerObject->GetTransform().SetPosition(layer.LayerOriginalPosition + offset);
}

}  // namespace Corvand::Visuals
