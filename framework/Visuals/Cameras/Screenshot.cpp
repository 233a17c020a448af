#include "framework/Visuals/Cameras/Screenshot.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Core/ScopedValue.h"
#include "engine/Device/Device.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Visuals/Cameras/OrthoCamera.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Corvand::Visuals {

using Engine::Handle;
using Engine::Rect;
using Engine::RenderSystem;
using Engine::SceneObject;

namespace {

bool HasSize(const Rect& rect) {
    return rect.Width > 0 && rect.Height > 0;
}

/// The view, at the camera's present angle, that just holds the sprites of a tree; `fallback` when they have no size.
Rect ViewAroundSprites(const OrthoCamera& camera, const SceneObject& root, const Rect& fallback) {
    std::optional<Engine::Bounds> bounds;
    for (AnySprite* sprite : root.GetComponentsInTree<AnySprite>(Engine::Search::IncludeInactive)) {
        if (!sprite->Renderer()) continue;
        const Engine::Bounds own = sprite->Renderer()->Bounds();
        if (!bounds) bounds = own;
        bounds->Enclose(own.Min());
        bounds->Enclose(own.Max());
    }
    if (!bounds) return fallback;

    const Engine::Vec2 center = bounds->Center;
    // Along the view's axes, which turn with the camera and ignore its scale.
    const Engine::Mat4 toView = glm::mat4_cast(glm::conjugate(camera.GetTransform().Rotation()));
    const Engine::Vec2 extents = bounds->Transformed(toView).Extents;
    const Rect view = Rect::FromMinMax(center - extents, center + extents);
    return HasSize(view) ? view : fallback;
}

/// Shows the whole of a view rectangle, however its shape differs from the view's.
void ShowWhole(OrthoCamera& camera, const Rect& view) {
    camera.SetViewTo(view.Center(), std::max(view.Height, view.Width / camera.AspectRatio()));
}

/// Leaves nothing active in the scene but one object and the camera.
class Isolation {
public:
    Isolation(SceneObject& object, const OrthoCamera& camera)
        : mObject(&object),
          mParent(object.GetTransform().Parent()),
          mSiblingIndex(object.GetTransform().SiblingIndex()) {
        object.GetTransform().SetParent(nullptr, true);
        for (Engine::Transform* root : object.GetScene().Roots().Snapshot()) {
            SceneObject& other = root->GetObject();
            const bool holdsCamera = root == &camera.GetTransform() || camera.GetTransform().IsBelow(*root);
            if (&other == &object || holdsCamera || !other.IsActiveSelf()) continue;
            other.SetActive(false);
            mHidden.emplace_back(&other);
        }
        object.SetActive(true);
    }

    void Undo() const {
        for (SceneObject* root : mHidden) {
            if (root) root->SetActive(true);
        }
        if (!mObject || !mParent) return;
        mObject->GetTransform().SetParent(mParent, true);
        mObject->GetTransform().SetSiblingIndex(mSiblingIndex);
    }

private:
    Handle<SceneObject> mObject;
    Handle<Engine::Transform> mParent;
    int mSiblingIndex;
    std::vector<Handle<SceneObject>> mHidden;
};

std::optional<Engine::Image> RenderToImage(std::vector<Engine::Camera*> cameras) {
    const Engine::Vec2i size = glm::min(Engine::Device::Current().ScreenSize(), Engine::MaxImageSide);
    const auto target = std::make_shared<Engine::RenderTexture>(size.x, size.y);
    std::ranges::stable_sort(cameras, {}, &Engine::Camera::Depth);
    for (Engine::Camera* camera : cameras) {
        const Engine::ScopedValue redirected(camera->TargetTexture,
                                             camera->TargetTexture ? camera->TargetTexture : target);
        camera->Render();
    }

    std::optional<Engine::Image> image = RenderSystem::Current().ReadPixels(*target);
    if (!image) return image;
    image->HasAlpha = false;
    for (Engine::Color32& pixel : image->Pixels) pixel.A = 255;
    return image;
}

std::optional<Engine::Image> Capture(const OrthoCamera& camera, const Screenshot& shot) {
    if (shot.SuperSize > 1) return RenderSystem::Current().CaptureScreen(shot.SuperSize);
    if (shot.IsRenderingOnAllCameras) return RenderToImage(RenderSystem::Current().Cameras());
    Engine::Camera* shown = camera.IsRenderTexture() ? camera.RenderTextureCamera.Get() : camera.Camera();
    return shown ? RenderToImage({shown}) : std::nullopt;
}

void Save(const OrthoCamera& camera, const Screenshot& shot) {
    const std::optional<Engine::Image> image = Capture(camera, shot);
    if (!image) throw Engine::Error("OrthoCamera::MakeScreenshot: Nothing is being drawn for:" + shot.FilePath);
    Engine::SavePng(*image, shot.FilePath);
}

void LogView(const Rect& view, const std::string& path) {
    const Engine::Culture& culture = Engine::Device::Current().Culture();
    Engine::Log::Info(fmt::format("Screen shot:{},{} - {},{} : {}", culture.Format(view.Center().x),
                                  culture.Format(view.Center().y), culture.Format(view.Width),
                                  culture.Format(view.Height), path));
}

}  // namespace

Engine::Routine TakeScreenshot(OrthoCamera& camera, std::shared_ptr<const Screenshot> request,
                               std::weak_ptr<const Screenshot> earlier) {
    while (!earlier.expired()) co_await Engine::Until::NextFrame;

    const Screenshot& shot = *request;
    const bool hadNoControl = std::exchange(camera.xNoControl, true);
    const Engine::Vec2 oldCenter = camera.GetViewPosition();
    const float oldHeight = camera.GetViewHeight();

    Rect view = shot.ViewRect;
    std::optional<Isolation> isolation;
    if (shot.ExclusiveObject) {
        if (shot.IsFittingAllExclusiveSprites) view = ViewAroundSprites(camera, *shot.ExclusiveObject, view);
        isolation.emplace(*shot.ExclusiveObject, camera);
    }
    if (HasSize(view)) {
        ShowWhole(camera, view);
        LogView(view, shot.FilePath);
    }

    co_await Engine::Until::EndOfFrame;
    // A file that cannot be written must not leave the scene hidden.
    camera.Guard([&] { Save(camera, shot); });
    co_await Engine::Until::NextFrame;
    if (shot.SuperSize <= 1) co_await Engine::Until::NextFrame;

    if (isolation) isolation->Undo();
    if (HasSize(view)) camera.SetViewTo(oldCenter, oldHeight);
    camera.xNoControl = hadNoControl;
    request.reset();  // The next shot need not wait until the finished routine is cleared away.
}

}  // namespace Corvand::Visuals
