#include "framework/Visuals/Cameras/ClearFlagsImageEffect.h"

#include <utility>

#include "engine/Device/Device.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/SceneObject.h"

namespace Corvand::Visuals {

void ClearFlagsImageEffect::SetIsOn(bool isOn) {
    IsOnDefault = isOn;
    SetEnabled(isOn);
    UpdateRenderImage();
}

void ClearFlagsImageEffect::UpdateRenderImage() {
    if (!IsEnabled()) return mPastFrame.reset();
    // As large as what the camera draws into, so that no pixel of a texture is lost on its way through.
    const auto* camera = GetObject().GetComponent<Engine::Camera>();
    const Engine::Vec2i target =
        camera && camera->TargetTexture ? camera->TargetTexture->Size() : Engine::Device::Current().ScreenSize();
    const Engine::Vec2i size = glm::min(target, Engine::MaxImageSide);
    if (mPastFrame && mPastFrame->Size() == size) return;
    mPastFrame = std::make_shared<Engine::RenderTexture>(size.x, size.y);
    mHasPast = false;
}

void ClearFlagsImageEffect::OnPostRender(const Engine::RenderTexture& source,
                                         const Engine::RenderTexture* destination) {
    UpdateRenderImage();
    // Without materials the destination holds the right picture already.
    if (!IsEnabled() || (!BlitToPastMaterial && !BlitToScreenMaterial)) return;

    Engine::RenderSystem& system = Engine::RenderSystem::Current();
    // A new past frame starts as the picture, or a blending material would fade in from black.
    if (!std::exchange(mHasPast, true) && BlitToPastMaterial) system.Blit(source, mPastFrame.get());
    system.Blit(source, mPastFrame.get(), BlitToPastMaterial.get());
    system.Blit(BlitToPastMaterial ? *mPastFrame : source, destination, BlitToScreenMaterial.get());
}

void ClearFlagsImageEffect::Describe(Engine::Fields<ClearFlagsImageEffect>& fields) {
    fields.Add("BlitToPastMaterial", &ClearFlagsImageEffect::BlitToPastMaterial);
    fields.Add("BlitToScreenMaterial", &ClearFlagsImageEffect::BlitToScreenMaterial);
    fields.Add("IsOnDefault", &ClearFlagsImageEffect::IsOnDefault);
}

}  // namespace Corvand::Visuals
