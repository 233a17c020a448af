/*
 * Works out a camera's view size, field of view or viewport once, from the shape of the picture it
 * draws into.
 */
#include "framework/Visuals/Cameras/CameraFit.h"

#include <algorithm>

#include "engine/Device/Device.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/SceneObject.h"

namespace Corvand::Visuals {

Engine::Rect CameraFit::CropToAspectRatio(float wanted, float target) {
    // Written as a negation so that NaN also gets the full viewport, as zero and negative ratios
    // do.
    if (!(wanted > 0) || std::abs(wanted - target) < 1e-6f * std::max(wanted, target)) return {0, 0, 1, 1};
    // A ratio of 1 in a target of 2 gives half the width, starting at 0.25.
    if (wanted < target) return {(1 - wanted / target) / 2, 0, wanted / target, 1};
    return {0, (1 - target / wanted) / 2, 1, target / wanted};
}

void CameraFit::Describe(Engine::Fields<CameraFit>& fields) {
    fields.Add("Fit", &CameraFit::Fit);
    fields.Add("Value", &CameraFit::Value);
}

void CameraFit::OnFirstFrame() {
    auto* camera = GetObject().GetComponent<Engine::Camera>();
    if (!camera) throw Engine::Error("CameraFit needs a Camera on its object");

    // The picture that the camera draws: its viewport of the screen or of the texture that it draws into.
    const float aspect = camera->Aspect();
    const Engine::Vec2 target(camera->TargetTexture ? camera->TargetTexture->Size()
                                                    : Engine::Device::Current().ScreenSize());
    switch (Fit) {
        // The orthographic size is half the view's height: a width of 16 at aspect 2 gives 4.
        case Fits::OrthoByWidth: camera->OrthographicSize = Value / aspect / 2; break;
        case Fits::PerspectiveByFOV:
            // Tangents scale with the aspect, angles don't: 90 degrees across at aspect 2 gives
            // about 53 upright.
            camera->FieldOfView = glm::degrees(2 * std::atan(std::tan(glm::radians(Value) / 2) / aspect));
            break;
        case Fits::CropByAspectRatio: camera->Viewport = CropToAspectRatio(Value, target.x / target.y); break;
    }
}

}  // namespace Corvand::Visuals
