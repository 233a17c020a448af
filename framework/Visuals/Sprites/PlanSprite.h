#pragma once

#include "framework/Visuals/Sprites/AnySprite.h"

namespace Corvand::Visuals {

/// Fakes perspective under an orthographic camera. As an object comes forward from the plane in which it started, its
/// face grows and moves outwards and its shadow falls away; turned round, it shows its back face.
///
/// It sets the world poses of its faces and its shadow, which are best kept beside the object and not below it.
class PlanSprite : public AnySprite {
public:
    static constexpr float MinimumDistanceToFocus = 1e-5f;

    Engine::Handle<AnySprite> ForwardSprite;
    Engine::Handle<AnySprite> BackSprite;
    Engine::Handle<AnySprite> ShadowContainerSprite;
    Engine::Handle<AnySprite> ShadowSprite;                ///< Turns with the object, in place of its container.
    Engine::Handle<Engine::Transform> ProjectedTransform;  ///< The object; when empty, this sprite's own.

    bool IsPositionProjected = false;
    bool IsScaleProjected = false;
    bool IsShadowProjected = false;  ///< The shadow grows with the face; otherwise it shrinks as much.
    bool IsTransparencyProjected = false;
    float Focus = 1;                 ///< The imagined eye's distance from the plane; 0 or less projects nothing.
    Engine::Vec3 PositionOffsetByZ;  ///< For each unit of height above the plane.
    Engine::Vec3 ShadowOffsetByZ;
    float ShadowFadeZMin = 0;  ///< The z from the plane, negative, at which the shadow has finished fading.
    float ShadowFadeTransparencyAtZMin = 0;

    /// Takes the present poses as those at rest.
    void LoadPlan();
    /// Takes the centre of projection anew: the camera's x and y, and this object's z.
    void AdjustPlan();
    void RefreshPlan();

    Engine::Vec3 ProjectPoint(const Engine::Vec3& point) const;
    Engine::Vec2 ProjectSize(const Engine::Vec2& size, float z) const;
    /// At the eye or beyond it, every value collapses to MinimumDistanceToFocus.
    float ProjectValue(float value, float z) const;
    float ProjectZ(float z) const { return std::min(z, mProjectionCenter.z); }

    static void Describe(Engine::Fields<PlanSprite>& fields);

protected:
    void OnCameraIsLoaded() override;
    void OnCameraIsLateUpdating() override;

private:
    struct RestPose {
        Engine::Vec3 Offset;
        Engine::Quat Rotation;
        Engine::Vec3 Scale{1};
    };

    struct Projection {
        Engine::Vec3 Position;
        Engine::Vec2 Scale;
        float Height;  ///< In front of the plane; never negative.
    };

    Engine::Transform& Projected() const { return ProjectedTransform ? *ProjectedTransform : GetTransform(); }
    Engine::Transform& TurningShadow() const;
    RestPose RestPoseOf(const AnySprite& part, const Engine::Quat& rotation) const;
    void PlaceFace(AnySprite& face, const RestPose& rest, const Projection& projection);
    void PlaceShadow(const Projection& projection);
    float ShadowTransparencyAt(float height) const;

    Engine::Vec3 mProjectionCenter;
    RestPose mForward;
    RestPose mBack;
    RestPose mShadow;
    float mShadowTransparency = 1;
};

}  // namespace Corvand::Visuals
