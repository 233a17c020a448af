#pragma once

#include <array>

#include "engine/Core/Geometry.h"
#include "engine/Scene/Component.h"

namespace Corvand::Visuals {

/// Fits the plain camera on its object to the picture that it draws, once, before its first frame: its viewport of the
/// screen, or of the texture that it draws into.
class CameraFit : public Engine::Component {
public:
    enum class Fits {
        OrthoByWidth,       ///< Value is the view's width in world units.
        PerspectiveByFOV,   ///< Value is the horizontal field of view in degrees.
        CropByAspectRatio,  ///< Value is the viewport's width by its height, in pixels of the screen or texture.
    };
    friend constexpr auto NamesOf(Fits) { return std::array{"OrthoByWidth", "PerspectiveByFOV", "CropByAspectRatio"}; }

    Fits Fit = Fits::OrthoByWidth;
    float Value = 1;

    /// The largest centred viewport of one aspect ratio in a target of another.
    static Engine::Rect CropToAspectRatio(float wanted, float target);

    static void Describe(Engine::Fields<CameraFit>& fields);

protected:
    void OnFirstFrame() override;
};

}  // namespace Corvand::Visuals
