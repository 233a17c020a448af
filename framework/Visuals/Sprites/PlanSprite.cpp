#include "framework/Visuals/Sprites/PlanSprite.h"

#include <algorithm>

#include "framework/Visuals/Cameras/PureCamera.h"

namespace Corvand::Visuals {

using Engine::Quat;
using Engine::Vec2;
using Engine::Vec3;

void PlanSprite::LoadPlan() {
    ProjectedTransform = &Projected();
    AdjustPlan();

    const Quat unturn = glm::inverse(Projected().Rotation());
    if (ForwardSprite) mForward = RestPoseOf(*ForwardSprite, unturn * ForwardSprite->GetTransform().Rotation());
    if (BackSprite) mBack = RestPoseOf(*BackSprite, BackSprite->GetTransform().Rotation() * unturn);
    if (ShadowContainerSprite) {
        mShadow = RestPoseOf(*ShadowContainerSprite, TurningShadow().Rotation());
        mShadowTransparency = ShadowContainerSprite->LocalTransparency();
    }
}

void PlanSprite::AdjustPlan() {
    const PureCamera* camera = MainCamera();
    mProjectionCenter = {camera ? Vec2(camera->GetTransform().Position()) : Vec2(), GetTransform().Position().z};
}

void PlanSprite::RefreshPlan() {
    if (!ForwardSprite && !BackSprite) return;

    const Vec3 position = Projected().Position();
    Projection projection;
    projection.Height = std::max(mProjectionCenter.z - position.z, 0.0f);
    projection.Position =
        (IsPositionProjected ? ProjectPoint(position) : position) + projection.Height * PositionOffsetByZ;
    // Only the growth: the faces and the shadow take the object's own scale from its world scale below.
    projection.Scale = IsScaleProjected ? ProjectSize(Vec2(1), projection.Position.z) : Vec2(1);

    const bool facesViewer = (Projected().Rotation() * Vec3(0, 0, -1)).z < 0;
    const bool showsForward = ForwardSprite && (facesViewer || !BackSprite);
    if (AnySprite* hidden = showsForward ? BackSprite : ForwardSprite) hidden->GetObject().SetActive(false);
    PlaceFace(showsForward ? *ForwardSprite : *BackSprite, showsForward ? mForward : mBack, projection);
    if (ShadowContainerSprite) PlaceShadow(projection);
}

Vec3 PlanSprite::ProjectPoint(const Vec3& point) const {
    const Vec2 center = mProjectionCenter;
    return {center + ProjectSize(Vec2(point) - center, point.z), ProjectZ(point.z)};
}

Vec2 PlanSprite::ProjectSize(const Vec2& size, float z) const {
    return {ProjectValue(size.x, z), ProjectValue(size.y, z)};
}

float PlanSprite::ProjectValue(float value, float z) const {
    if (Focus <= 0 || z >= mProjectionCenter.z) return value;
    const float distance = Focus + z - mProjectionCenter.z;
    return distance <= MinimumDistanceToFocus ? MinimumDistanceToFocus : Focus / distance * value;
}

void PlanSprite::Describe(Engine::Fields<PlanSprite>& fields) {
    fields.Inherit<AnySprite>();
    fields.Add("ForwardSprite", &PlanSprite::ForwardSprite);
    fields.Add("BackSprite", &PlanSprite::BackSprite);
    fields.Add("ShadowContainerSprite", &PlanSprite::ShadowContainerSprite);
    fields.Add("ShadowSprite", &PlanSprite::ShadowSprite);
    fields.Add("ProjectedTransform", &PlanSprite::ProjectedTransform);
    fields.Add("IsPositionProjected", &PlanSprite::IsPositionProjected);
    fields.Add("IsScaleProjected", &PlanSprite::IsScaleProjected);
    fields.Add("IsShadowProjected", &PlanSprite::IsShadowProjected);
    fields.Add("IsTransparencyProjected", &PlanSprite::IsTransparencyProjected);
    fields.Add("Focus", &PlanSprite::Focus);
    fields.Add("PositionOffsetByZ", &PlanSprite::PositionOffsetByZ);
    fields.Add("ShadowOffsetByZ", &PlanSprite::ShadowOffsetByZ);
    fields.Add("ShadowFadeZMin", &PlanSprite::ShadowFadeZMin);
    fields.Add("ShadowFadeTransparencyAtZMin", &PlanSprite::ShadowFadeTransparencyAtZMin);
}

void PlanSprite::OnCameraIsLoaded() {
    AnySprite::OnCameraIsLoaded();
    LoadPlan();
    RefreshPlan();
    RefreshOnLateUpdate();
}

void PlanSprite::OnCameraIsLateUpdating() {
    AnySprite::OnCameraIsLateUpdating();
    RefreshOnLateUpdate();
    if (GetObject().IsActive()) RefreshPlan();
}

Engine::Transform& PlanSprite::TurningShadow() const {
    return (ShadowSprite ? ShadowSprite : ShadowContainerSprite)->GetTransform();
}

PlanSprite::RestPose PlanSprite::RestPoseOf(const AnySprite& part, const Quat& rotation) const {
    return {part.GetTransform().Position() - Projected().Position(), rotation, part.GetTransform().LocalScale()};
}

void PlanSprite::PlaceFace(AnySprite& face, const RestPose& rest, const Projection& projection) {
    face.GetObject().SetActive(true);
    Engine::Transform& transform = face.GetTransform();
    transform.SetPosition(projection.Position + rest.Offset);
    transform.SetRotation(rest.Rotation * Projected().Rotation());
    transform.SetLocalScale(
        {projection.Scale * Vec2(rest.Scale * Projected().WorldScale()), Projected().LocalScale().z});
    if (IsTransparencyProjected) face.SetLocalTransparency(Transparency());
}

void PlanSprite::PlaceShadow(const Projection& projection) {
    const Vec3 growth(projection.Scale, 0);
    const Vec3 scale = IsShadowProjected ? mShadow.Scale * growth : Engine::DivideOrZero(mShadow.Scale, growth);

    Engine::Transform& container = ShadowContainerSprite->GetTransform();
    container.SetPosition(projection.Position + mShadow.Offset + projection.Height * ShadowOffsetByZ);
    container.SetLocalScale(scale * Projected().WorldScale());
    ShadowContainerSprite->SetLocalTransparency(ShadowTransparencyAt(projection.Height) *
                                                (IsTransparencyProjected ? Transparency() : 1));
    TurningShadow().SetRotation(mShadow.Rotation * Projected().Rotation());
}

float PlanSprite::ShadowTransparencyAt(float height) const {
    if (height <= 0) return mShadowTransparency;
    if (height >= -ShadowFadeZMin) return ShadowFadeTransparencyAtZMin;
    return Engine::Lerp(mShadowTransparency, ShadowFadeTransparencyAtZMin, height / -ShadowFadeZMin);
}

}  // namespace Corvand::Visuals
