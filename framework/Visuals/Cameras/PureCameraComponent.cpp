#include "framework/Visuals/Cameras/PureCameraComponent.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Visuals/Cameras/PureCamera.h"

namespace Corvand::Visuals {

PureCamera* PureCameraComponent::MainCamera() {
    LoadCamera();
    return mMainCamera;
}

void PureCameraComponent::RefreshOnLateUpdate() {
    if (GetScene().IsPlaying()) MainCamera()->AddComponentToLateUpdate(this);
}

void PureCameraComponent::RemoveFromOnLateUpdate() {
    if (mMainCamera) mMainCamera->RemoveComponentFromLateUpdate(this);
}

void PureCameraComponent::OnComponentIsLoading() {
    LoadableComponent::OnComponentIsLoading();
    LoadCamera();
}

void PureCameraComponent::OnComponentIsDestroying() {
    DestroyCamera();
    LoadableComponent::OnComponentIsDestroying();
}

void PureCameraComponent::AwakeCamera() {
    mToLateUpdate.Unlink();
    mToCameraLateUpdate.Unlink();
}

void PureCameraComponent::LoadCamera() {
    if (mMainCamera) return;
    if (!GetScene().IsPlaying()) {
        mMainCamera = Common::ObjectRef(Engine::Camera::Main()).GetComponent<PureCamera>();
        return;
    }

    PureCamera* camera = PureCamera::LoadMain();
    if (!camera) throw Engine::Error("There is no main camera on scene!");
    // Loading the camera may have come back to this component and bound it.
    if (mMainCamera) return;
    mMainCamera = camera;
    camera->AddComponentToCameraLateUpdate(this);
    OnCameraIsLoaded();
}

void PureCameraComponent::DestroyCamera() {
    RemoveFromOnLateUpdate();
    if (mMainCamera) mMainCamera->RemoveComponentFromCameraLateUpdate(this);
}

}  // namespace Corvand::Visuals
