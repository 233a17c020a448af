/*
 * Turns a camera's settings and its object's transform into a view, and converts points between
 * screen, viewport and world through that view. PixelRect feeds both the aspect ratio and the
 * screen conversions, so they follow the target's current size. Enabling a camera appends it to
 * the render system's list and disabling takes it out; Main searches that list before it asks the
 * scene.
 */
#include "engine/Rendering/Camera.h"

#include "engine/Device/Device.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/Scene.h"

namespace Engine {

Camera* Camera::Main() {
    const std::vector<Camera*>& running = RenderSystem::Current().Cameras();
    for (Camera* camera : running) {
        if (camera->GetObject().Tag() == MainTag) return camera;
    }
    // While a scene is starting, an active camera may not have been told so yet.
    const SceneObject* tagged = Scene::Current().FindWithTag(MainTag);
    Camera* waiting = tagged ? tagged->GetComponent<Camera>() : nullptr;
    if (waiting && waiting->IsEnabled()) return waiting;
    // OnEnable appends, so the front is the camera that has been running longest.
    return running.empty() ? nullptr : running.front();
}

Rect Camera::PixelRect() const {
    return PixelRectOf(Viewport, TargetTexture ? TargetTexture->Size() : Device::Current().ScreenSize());
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.Width > 0 && pixels.Height > 0 ? pixels.Width / pixels.Height : 1;
}

View Camera::GetView() const {
    // Orthographic: world units. Perspective: the half height at distance 1, so 60 degrees give
    // tan(30°), about 0.577. The clamp stops short of 180, where the tangent has no finite value.
    const float halfHeight =
        IsOrthographic ? OrthographicSize : std::tan(glm::radians(Clamp(FieldOfView, 0.1f, 179.99f)) / 2);
    return {GetTransform().Position(),
            GetTransform().Rotation(),
            {IsOrthographic, halfHeight, Aspect(), NearClip, FarClip}};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
    const Rect pixels = PixelRect();
    // With pixels from (100, 0) and a size of 800 by 600, the point (500, 300) becomes (0.5, 0.5).
    // Its z is divided by 1 and stays a distance.
    return ViewportToWorldPoint(DivideOrZero(point - Vec3(pixels.Min(), 0), {pixels.Size(), 1}));
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    const Rect pixels = PixelRect();
    return WorldToViewportPoint(point) * Vec3(pixels.Size(), 1) + Vec3(pixels.Min(), 0);
}

Ray Camera::ScreenPointToRay(const Vec2& point) const {
    const Vec3 origin = ScreenToWorldPoint({point, NearClip});
    // A long step, so that rounding far from the world's origin hardly bends the ray.
    constexpr float Step = 100;
    // Two points under the same pixel give the direction, which serves both projections.
    return {origin, Normalized(ScreenToWorldPoint({point, NearClip + Step}) - origin)};
}

void Camera::Render() {
    RenderSystem::Current().Render(*this);
}

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("IsOrthographic", &Camera::IsOrthographic);
    fields.Add("OrthographicSize", &Camera::OrthographicSize);
    fields.Add("FieldOfView", &Camera::FieldOfView);
    fields.Add("NearClip", &Camera::NearClip);
    fields.Add("FarClip", &Camera::FarClip);
    fields.Add("Viewport", &Camera::Viewport);
    fields.Add("Clear", &Camera::Clear);
    fields.Add("Background", &Camera::Background);
    fields.Add("CullingMask", &Camera::CullingMask);
    fields.Add("Depth", &Camera::Depth);
    fields.Add("TargetTexture", &Camera::TargetTexture);
}

void Camera::OnEnable() {
    RenderSystem::Current().mCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderSystem::Current().mCameras, this);
}

}  // namespace Engine
