#pragma once

#include <memory>

#include "engine/Rendering/View.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Layers.h"

namespace Engine {

class RenderTexture;

/// Looks along its object's z axis; the object's scale does not matter. Screen points are pixels of its target from the
/// bottom left, and the z of a screen or viewport point is the distance in front of the camera in world units.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    bool IsOrthographic = false;
    float OrthographicSize = 5;  ///< Half the height of the view, in world units.
    float FieldOfView = 60;      ///< Vertical, in degrees.
    float NearClip = 0.3f;
    float FarClip = 1000;
    Rect Viewport{0, 0, 1, 1};            ///< As shares of the target.
    ClearMode Clear = ClearMode::Skybox;  ///< Without a skybox, that mode shows the background colour.
    Color Background{0.19f, 0.30f, 0.47f};
    LayerMask CullingMask = LayerMask::All();
    float Depth = 0;                               ///< Cameras draw from the lowest up.
    std::shared_ptr<RenderTexture> TargetTexture;  ///< None is the screen.

    /// The enabled camera on an active object tagged MainTag, else the first that is running, else null.
    static Camera* Main();

    /// The viewport in whole pixels.
    Rect PixelRect() const;
    int PixelWidth() const { return TruncateToInt(PixelRect().Width); }
    int PixelHeight() const { return TruncateToInt(PixelRect().Height); }
    /// Width by height; 1 when the viewport is empty.
    float Aspect() const;
    View GetView() const;

    Vec3 ScreenToWorldPoint(const Vec3& point) const;
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const { return GetView().ViewportToWorld(point); }
    Vec3 WorldToViewportPoint(const Vec3& point) const { return GetView().WorldToViewport(point); }
    /// It starts on the near plane.
    Ray ScreenPointToRay(const Vec2& point) const;

    /// Draws into its target now, running or not.
    void Render();

    static void Describe(Fields<Camera>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A running component on a camera's object that also derives from this reworks that camera's picture.
class PostRenderEffect {
public:
    /// `source` is a copy of the camera's whole target, which is `destination` (null for the screen).
    /// RenderSystem::Blit draws from one to the other.
    virtual void OnPostRender(const RenderTexture& source, const RenderTexture* destination) = 0;

protected:
    ~PostRenderEffect() = default;
};

}  // namespace Engine
