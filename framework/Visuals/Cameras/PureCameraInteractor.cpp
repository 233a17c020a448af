#include "framework/Visuals/Cameras/PureCameraInteractor.h"

#include "framework/Visuals/Cameras/PureCamera.h"

namespace Corvand::Visuals {

PureCamera* PureCameraInteractor::MainCamera() {
    if (!mMainCamera) mMainCamera = PureCamera::LoadMain();
    return mMainCamera;
}

PureCameraInteractor::ProcessingResult PureCameraInteractor::ProcessInteraction() {
    IPureCameraInteractorHolder* holder = Holder();
    const ProcessingResult result =
        holder && MainCamera() ? holder->OnInteractorIsProcessing(*this) : ProcessingResult::NotHandled;
    mIsExclusive = result == ProcessingResult::TouchedExclusive || result == ProcessingResult::KeyExclusive;
    return result;
}

void PureCameraInteractor::SkipInteraction() {
    if (IPureCameraInteractorHolder* holder = Holder()) holder->OnInteractorIsSkipping(*this);
    mIsExclusive = false;
}

void PureCameraInteractor::Describe(Engine::Fields<PureCameraInteractor>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("Order", &PureCameraInteractor::Order);
}

void PureCameraInteractor::OnComponentIsAwaking() {
    LoadableComponent::OnComponentIsAwaking();
    AwakeCamera();
    AwakeInteractions();
}

void PureCameraInteractor::OnComponentIsLoading() {
    LoadableComponent::OnComponentIsLoading();
    LoadInteraction();
}

void PureCameraInteractor::OnComponentIsDestroying() {
    LoadableComponent::OnComponentIsDestroying();
    DestroyInteraction();
}

void PureCameraInteractor::AwakeCamera() {
    mMainCamera = nullptr;
}

void PureCameraInteractor::AwakeInteractions() {
    mHolder = dynamic_cast<Engine::Component*>(GetObject().GetComponent<IPureCameraInteractorHolder>());
}

void PureCameraInteractor::LoadInteraction() {
    if (PureCamera* camera = MainCamera()) camera->AdjustInteractor(this);
}

void PureCameraInteractor::DestroyInteraction() {
    if (mMainCamera) mMainCamera->TakeOutInteractor(this);
}

IPureCameraInteractorHolder* PureCameraInteractor::Holder() const {
    return dynamic_cast<IPureCameraInteractorHolder*>(mHolder.Get());
}

}  // namespace Corvand::Visuals
