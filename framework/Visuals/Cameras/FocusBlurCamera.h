#pragma once

#include <string_view>

#include "framework/Visuals/Cameras/OrthoCamera.h"

namespace Corvand::Visuals {

/// The camera that bluring sprites ask how far out of focus they are. It has no focus areas, so all stay sharp.
class FocusBlurCamera : public OrthoCamera {
public:
    static constexpr std::string_view BlurOffRectName = "NonBlur";
    static constexpr std::string_view BlurFullRectName = "FullBlur";

    bool IsIgnoreY = true;
    float MinimumSizeToStrechRects = 1;

    /// From 0, sharp, to 1.
    float GetBlurRatioAt(const Engine::Vec3& /*worldPos*/) const { return 0; }

    static void Describe(Engine::Fields<FocusBlurCamera>& fields) {
        fields.Inherit<OrthoCamera>();
        fields.Add("IsIgnoreY", &FocusBlurCamera::IsIgnoreY);
        fields.Add("MinimumSizeToStrechRects", &FocusBlurCamera::MinimumSizeToStrechRects);
    }

protected:
    void OnFrame(float seconds) override {
        OrthoCamera::OnFrame(seconds);
        mBluringCameraUpdateIndex = CameraUpdateIndex;
    }

    // The focus areas, in shares of the view. Nothing fills them.
    Engine::Rect mBlurOffRelativeRect;
    Engine::Rect mBlurFullRelativeRect;
    int mBluringCameraUpdateIndex = -1000;  ///< The camera change that they were last brought up to date for.
};

}  // namespace Corvand::Visuals
