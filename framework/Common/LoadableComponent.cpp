#include "framework/Common/LoadableComponent.h"

#include "engine/Scene/Scene.h"

namespace Corvand::Common {

void LoadableComponent::Describe(Engine::Fields<LoadableComponent>& fields) {
    fields.Add("IsActiveByStart", &LoadableComponent::IsActiveByStart);
}

void LoadableComponent::AwakeComponent() {
    // Its hooks may ask for a scene change, which must wait for the states written after them.
    const Engine::Scene::CallScope calls(GetScene());
    if (mLoadingState != LoadingStates::Awake || !GetScene().IsPlaying()) return;
    mLoadingState = LoadingStates::Processing;
    GetObject().SetActive(true);
    OnComponentIsAwaking();
    mLoadingState = LoadingStates::LoadAndStart;
}

void LoadableComponent::LoadComponent() {
    const Engine::Scene::CallScope calls(GetScene());
    AwakeComponent();
    if (mLoadingState != LoadingStates::LoadAndStart || !GetScene().IsPlaying()) return;
    mLoadingState = LoadingStates::Processing;
    GetObject().SetActive(IsActiveByStart);
    LoadComponents<LoadableComponent>();
    OnComponentIsLoading();
    mLoadingState = LoadingStates::Ready;
    OnComponentIsLoaded();
}

void LoadableComponent::DestroyComponent() {
    const Engine::Scene::CallScope calls(GetScene());
    if (mLoadingState == LoadingStates::Processing || mLoadingState == LoadingStates::Destroyed) return;
    if (!GetScene().IsPlaying()) return;
    mLoadingState = LoadingStates::Processing;
    OnComponentIsDestroying();
    mLoadingState = LoadingStates::Destroyed;
}

void LoadableComponent::LoadAllComponents() {
    Loaded(GetObject().GetComponentsInTree<LoadableComponent>());
}

void LoadableComponent::LoadAllComponents(ObjectRef sourceObject) {
    if (!sourceObject) return;
    const Engine::Scene::CallScope calls(sourceObject->GetScene());
    const bool wasActive = sourceObject->IsActiveSelf();
    sourceObject->SetActive(true);
    for (Engine::Transform* child : sourceObject->GetTransform().Children().Snapshot()) LoadAllComponents(child);
    if (!wasActive) sourceObject->SetActive(false);
    Loaded(sourceObject->GetComponents<LoadableComponent>());
}

}  // namespace Corvand::Common
