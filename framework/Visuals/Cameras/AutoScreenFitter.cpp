#include "framework/Visuals/Cameras/AutoScreenFitter.h"

#include <algorithm>
#include <cmath>

#include "framework/Visuals/Cameras/OrthoCamera.h"

namespace Corvand::Visuals {

using Engine::Vec2;
using Engine::Vec3;

namespace {

/// Gives an object below a parent the world axes of `turn`, stretched by `size`: exactly, unless an uneven parent scale
/// across the turn would have to skew them. A mirroring parent turns its children the other way, so the local turn is
/// read off the axes, not the rotations.
void SetWorldAxes(Engine::Transform& transform, const Engine::Quat& turn, const Vec3& size) {
    glm::mat3 local = glm::mat3(transform.Parent()->WorldToLocal()) * glm::mat3_cast(turn);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= size[axis];
    Vec3 scale(glm::length(local[0]), glm::length(local[1]), glm::length(local[2]));
    if (scale.x == 0 || scale.y == 0 || scale.z == 0 || !std::isfinite(scale.x + scale.y + scale.z)) {
        // No axes to read a turn from: the parent's own turn is taken out instead.
        transform.SetRotation(turn);
        transform.SetLocalScale(Vec3(1));
        return transform.SetLocalScale(Engine::DivideOrZero(size, transform.WorldScale()));
    }
    if (glm::determinant(local) < 0) scale.x = -scale.x;
    for (int axis = 0; axis < 3; ++axis) local[axis] /= scale[axis];
    transform.SetLocalRotation(glm::normalize(glm::quat_cast(local)));
    transform.SetLocalScale(scale);
}

}  // namespace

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
    const Engine::Quat& turn = mMainCamera->GetTransform().Rotation();
    const Vec3 size = Vec3(stretch, 1) * Scale;
    if (transform.Parent()) return SetWorldAxes(transform, turn, size);
    transform.SetLocalRotation(turn);
    transform.SetLocalScale(size);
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
