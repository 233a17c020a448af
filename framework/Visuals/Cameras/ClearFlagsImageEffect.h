#pragma once

#include <memory>

#include "engine/Rendering/Camera.h"

namespace Engine {
class Material;
}

namespace Corvand::Visuals {

/// Passes a camera's picture through a texture that lasts from frame to frame. With a past material that blends, what
/// moves leaves a trail.
class ClearFlagsImageEffect : public Engine::Component, public Engine::PostRenderEffect {
public:
    /// Draws each picture onto the past frame, which is then what is shown. Without it the picture itself is shown.
    std::shared_ptr<Engine::Material> BlitToPastMaterial;
    /// Draws what is shown.
    std::shared_ptr<Engine::Material> BlitToScreenMaterial;
    bool IsOnDefault = false;

    bool IsOn() const { return IsEnabled(); }
    void SetIsOn(bool isOn);
    /// Keeps the past frame at the size of the camera's texture, or of the screen, while the effect is on, and frees it
    /// otherwise.
    void UpdateRenderImage();

    void OnPostRender(const Engine::RenderTexture& source, const Engine::RenderTexture* destination) override;

    static void Describe(Engine::Fields<ClearFlagsImageEffect>& fields);

protected:
    void OnFirstFrame() override { SetIsOn(IsOnDefault); }

private:
    std::shared_ptr<Engine::RenderTexture> mPastFrame;
    bool mHasPast = false;
};

}  // namespace Corvand::Visuals
