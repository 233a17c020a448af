/*
 * Keeps an object's local scale in step with its rectangle. Enabling it refreshes the scale, and
 * OnAfterUpdate does so again only when the size differs from mScaledFor, so a change of ScaleMode
 * or DesignSize alone needs a call to RefreshContentScaling.
 */
#include "framework/Panel/ContentScaler.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Widgets/RectTransform.h"

namespace Corvand::Panel {

void ContentScaler::Describe(Engine::Fields<ContentScaler>& fields) {
    fields.Add("ScaleMode", &ContentScaler::ScaleMode);
    fields.Add("DesignSize", &ContentScaler::DesignSize);
}

void ContentScaler::RefreshContentScaling() {
    mScaledFor = RectSize();
    float scale = 1;
    if (ScaleMode != ScaleModes::None && DesignSize.x > 0 && DesignSize.y > 0) {
        const Engine::Vec2 ratios = mScaledFor / DesignSize;
        // A rectangle of 800 by 600 over a design of 400 by 200 has ratios 2 and 3: FitInDesign
        // takes 2, EnvelopeDesign 3.
        scale = ScaleMode == ScaleModes::FitInDesign ? std::min(ratios.x, ratios.y) : std::max(ratios.x, ratios.y);
    }
    GetTransform().SetLocalScale({scale, scale, 1});
}

void ContentScaler::OnAfterUpdate() {
    if (RectSize() != mScaledFor) RefreshContentScaling();
}

Engine::Vec2 ContentScaler::RectSize() const {
    const Engine::Rect rect = Engine::RectTransform::RectOf(&GetObject());
    return {rect.Width, rect.Height};
}

}  // namespace Corvand::Panel
