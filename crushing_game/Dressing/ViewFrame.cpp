#include "crushing_game/Dressing/ViewFrame.h"

#include "engine/Device/Device.h"
#include "engine/Scene/Scene.h"

namespace Tav {

using namespace Engine;

void ViewFrame::Fit() {
    auto* rulesCamera = GetObject().GetComponent<Camera>();
    if (!rulesCamera || !Picture) return;

    const Vec2 screen = Device::Current().ScreenSize();
    const float columnShare = Aspect * screen.y / screen.x;
    const float width = Clamp(columnShare, std::min(1 / screen.x, 1.0f), 1.0f);
    rulesCamera->Viewport = {(1 - width) / 2, 0, width, 1};

    // By the shape that the column has in whole pixels, which in a tiny window is far from the one asked for.
    const float halfHeight = std::tan(glm::radians(FieldOfView) / 2) * Aspect / rulesCamera->Aspect();
    rulesCamera->FieldOfView = Picture->FieldOfView = glm::degrees(2 * std::atan(halfHeight));
}

void ViewFrame::Describe(Fields<ViewFrame>& fields) {
    fields.Add("Picture", &ViewFrame::Picture);
    fields.Add("Aspect", &ViewFrame::Aspect);
    fields.Add("FieldOfView", &ViewFrame::FieldOfView);
}

}  // namespace Tav
