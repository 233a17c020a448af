#include "framework/Visuals/Cameras/PureCamera.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/Device/Device.h"
#include "engine/Rendering/Camera.h"
#include "engine/Widgets/EventSystem.h"
#include "framework/Common/Globals.h"
#include "framework/Common/Toolkit/Destruction.h"

namespace Corvand::Visuals {
namespace {

using ProcessingResult = PureCameraInteractor::ProcessingResult;

PureCameraInteractor& Required(PureCameraInteractor* interactor) {
    if (!interactor) throw Engine::Error("Wrong parameters!");
    return *interactor;
}

/// At least 1 by 1, so that it can divide. Touches land anywhere on the screen, whatever part of it a camera draws.
Engine::Vec2 ScreenPixelSize() {
    return glm::max(Engine::Vec2(Engine::Device::Current().ScreenSize()), 1.0f);
}

/// Where a ray meets the plane z = 0, if it does ahead of its start.
std::optional<Engine::Vec3> OnPlaneOfTheScene(const Engine::Ray& ray) {
    if (ray.Direction.z == 0) return std::nullopt;
    const float distance = -ray.Origin.z / ray.Direction.z;
    if (!(distance >= 0) || !std::isfinite(distance)) return std::nullopt;
    return Engine::Vec3(Engine::Vec2(ray.PointAt(distance)), 0);
}

}  // namespace

PureCamera* PureCamera::LoadMain() {
    Common::Globals* globals = Common::Globals::Singleton();
    return globals ? globals->LoadMainCamera<PureCamera>() : nullptr;
}

Engine::Camera* PureCamera::Camera() const {
    if (!mCamera) mCamera = GetObject().GetComponent<Engine::Camera>();
    return mCamera;
}

void PureCamera::AddComponentToCameraLateUpdate(PureCameraComponent* component) {
    if (component) mCameraRing.PushBack(component->mToCameraLateUpdate);
}

void PureCamera::RemoveComponentFromCameraLateUpdate(PureCameraComponent* component) {
    if (component) component->mToCameraLateUpdate.Unlink();
}

void PureCamera::AddComponentToLateUpdate(PureCameraComponent* component) {
    if (component) mLateUpdateQueue.PushBack(component->mToLateUpdate);
}

void PureCamera::RemoveComponentFromLateUpdate(PureCameraComponent* component) {
    if (component) component->mToLateUpdate.Unlink();
}

void PureCamera::AddComponentsForCameraLateUpdateToLateUpdate() {
    for (auto* component = FirstToCameraLateUpdate(); component; component = component->NextToCameraLateUpdate()) {
        AddComponentToLateUpdate(component);
    }
}

void PureCamera::UpdateComponentsOnLateUpdate() {
    // The queue is emptied first, so that a request made during the pass waits for the next one.
    auto due = std::exchange(mDueComponents, {});
    while (PureCameraComponent* component = mLateUpdateQueue.PopFront()) due.emplace_back(component);
    for (PureCameraComponent* component : due) {
        if (!component || component->LoadingState() == LoadingStates::Destroyed) continue;
        component->Guard([&] { component->OnCameraIsLateUpdating(); });
    }
    due.clear();
    mDueComponents = std::move(due);
}

float PureCamera::TouchScreenRatio() const {
    return ScreenPixelSize().y;
}

float PureCamera::TouchXRatio() const {
    const Engine::Vec2 size = ScreenPixelSize();
    return size.x / size.y;
}

Engine::Vec3 PureCamera::TouchToWorldPoint(const Engine::Vec2& touchPos) const {
    if (!Camera()) return {};
    const Engine::Vec2 pixel = TouchToScreenPoint(touchPos);
    if (Camera()->IsOrthographic) return Camera()->ScreenToWorldPoint({pixel, 0});
    // At depth 0 every touch would be the camera's own position.
    return OnPlaneOfTheScene(Camera()->ScreenPointToRay(pixel)).value_or(Camera()->GetTransform().Position());
}

Engine::Vec3 PureCamera::WorldToScreenPoint(const Engine::Vec3& worldPos) const {
    return Camera() ? Camera()->WorldToScreenPoint(worldPos) : Engine::Vec3();
}

void PureCamera::AdjustInteractor(PureCameraInteractor* interactor) {
    const int order = Required(interactor).Order;
    PureCameraInteractor* previous = interactor->Prev();
    PureCameraInteractor* next = interactor->IsLinked() ? interactor->Next() : FirstInteractor();
    while (previous && previous->Order > order) next = std::exchange(previous, previous->Prev());
    while (next && next->Order < order) next = next->Next();
    mInteractors.Insert(interactor->mNode, next ? &next->mNode : nullptr);
}

void PureCamera::TakeOutInteractor(PureCameraInteractor* interactor) {
    Required(interactor).mNode.Unlink();
}

void PureCamera::Describe(Engine::Fields<PureCamera>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("EditorCamera", &PureCamera::EditorCamera);
    fields.Add("CameraUpdateIndex", &PureCamera::CameraUpdateIndex);
    fields.Add("LatestCameraUpdateIndex", &PureCamera::LatestCameraUpdateIndex);
    DescribeSettings(fields);
}

void PureCamera::OnComponentIsAwaking() {
    LoadableComponent::OnComponentIsAwaking();
    EditorCamera = Common::Toolkit::Destroy(EditorCamera);
}

void PureCamera::OnComponentIsLoading() {
    LoadableComponent::OnComponentIsLoading();
    LoadRenderControl();
}

void PureCamera::OnFrame(float) {
    if (!Camera()) return;
    UpdateRenderControl();
    ProcessInteractions();
    if (GetTransform().HasChanged()) {
        CountCameraChange();
        GetTransform().SetHasChanged(false);
    }
}

void PureCamera::OnAfterUpdate() {
    LateUpdateOnInteractions();
    if (std::exchange(LatestCameraUpdateIndex, CameraUpdateIndex) != CameraUpdateIndex) {
        AddComponentsForCameraLateUpdateToLateUpdate();
    }
    UpdateComponentsOnLateUpdate();
}

void PureCamera::CountCameraChange() {
    CameraUpdateIndex = static_cast<int>(static_cast<unsigned>(CameraUpdateIndex) + 1);
}

void PureCamera::ProcessInteractions() {
    if (!std::exchange(mIsInteractionDue, false)) return;
    // A second finger on a widget counts too: it ends the first finger's press without a release.
    const bool isOverInterface =
        Engine::EventSystem::IsPointerOverWidget() || (IsTouch() && Engine::EventSystem::IsFingerOverWidget());
    const bool isForInteractors = ReadTouches(TouchScreenRatio(), isOverInterface);
    CollectChain();
    if (!isForInteractors) return SkipChain(0, mChain.size());

    for (std::size_t i = 0; i < mChain.size(); ++i) {
        PureCameraInteractor* interactor = mChain[i];
        if (!interactor || !interactor->IsLinked()) continue;
        if (interactor->ProcessInteraction() < ProcessingResult::Touched) continue;
        SkipChain(i + 1, mChain.size());
        SkipChain(0, i);
        return;
    }
}

void PureCamera::CollectChain() {
    PureCameraInteractor* exclusive = FirstInteractor();
    while (exclusive && !exclusive->IsExclusive()) exclusive = exclusive->Next();

    mChain.clear();
    if (exclusive) mChain.emplace_back(exclusive);
    for (auto* interactor = FirstInteractor(); interactor; interactor = interactor->Next()) {
        if (interactor != exclusive) mChain.emplace_back(interactor);
    }
}

void PureCamera::SkipChain(std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < std::min(end, mChain.size()); ++i) {
        if (mChain[i] && mChain[i]->IsLinked()) mChain[i]->SkipInteraction();
    }
}

}  // namespace Corvand::Visuals
