#include "framework/Visuals/Cameras/AutoScreenFitter.h"

#include <algorithm>

#include "framework/Visuals/Cameras/OrthoCamera.h"

namespace Corvand::Visuals {

using Engine::Vec2;
using Engine::Vec3;

void AutoScreenFitter::RefreshFitting() {
    if (!mMainCamera) return;
    // In view space, whose origin is the camera wherever that has moved.
    const Engine::Rect view = mMainCamera->GetViewRect({}, mMainCamera->GetViewHeight());
    const Vec2 center = mMainCamera->ViewToWorldPoint(view.Min() + ScreenArea.Center() * view.Size());
    Engine::Transform& transform = GetTransform();
    transform.SetPosition({center, transform.Position().z});

    Vec2 stretch = Engine::DivideOrZero(Vec3(view.Size() * ScreenArea.Size(), 0), Vec3(UnitSize, 0));
    if (IsConstrainSource) stretch = Vec2(std::max(stretch.x, stretch.y));
    // The view's axes are the camera's, however the view angle or the camera's parents turn it, and the stretch is a
    // size in the world, whatever the object's parents make of it.
    transform.SetWorldRotationAndScale(mMainCamera->GetTransform().Rotation(), Vec3(stretch, 1) * Scale);
}

void AutoScreenFitter::Describe(Engine::Fields<AutoScreenFitter>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("UnitSize", &AutoScreenFitter::UnitSize);
    fields.Add("Scale", &AutoScreenFitter::Scale);
    fields.Add("IsConstrainSource", &AutoScreenFitter::IsConstrainSource);
    fields.Add("ScreenArea", &AutoScreenFitter::ScreenArea);
}

void AutoScreenFitter::OnComponentIsLoading() {
    LoadableComponent::OnComponentIsLoading();
    mMainCamera = dynamic_cast<OrthoCamera*>(PureCamera::LoadMain());
    RefreshFitting();
}

void AutoScreenFitter::OnFrame(float) {
    if (!mMainCamera || mMainCamera->CameraUpdateIndex == mCameraUpdateIndex) return;
    mCameraUpdateIndex = mMainCamera->CameraUpdateIndex;
    RefreshFitting();
}

}  // namespace Corvand::Visuals
