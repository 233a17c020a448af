/*
 * Draws a frame from the cameras and renderers that have registered themselves. DrawFrame begins
 * the frame, clears the screen if no camera covers it, draws the running cameras by depth and ends
 * with the overlay. For each view, Collect fills the one shared mDrawList, which has to be handed
 * to Graphics before the next Collect replaces it. mIsDrawingNow makes a frame or camera that is
 * started from within another throw, as both would use that list.
 */
#include "engine/Rendering/RenderSystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/ScopedValue.h"
#include "engine/Device/Device.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Environment.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"

namespace Engine {
namespace {

/// A camera over the whole screen answers for every pixel: one that clears nothing means to keep the old picture.
bool CoversScreen(const Camera* camera) {
    return !camera->TargetTexture && camera->PixelRect().Size() == Vec2(Device::Current().ScreenSize());
}

// The view is centred on the screen, so that world units match pixels: on 800 by 600 it stands at
// (400, 300) with a half height of 300 and an aspect of 4/3, and x runs from 0 to 800.
View OverlayView() {
    constexpr float Reach = 1e5f;
    const Vec2 half = Vec2(Device::Current().ScreenSize()) / 2.0f;
    return {{half, 0}, {}, {true, half.y, half.x / half.y, -Reach, Reach}};
}

}  // namespace

void RenderSystem::AddTo(Scene& scene) {
    scene.AddSystem<RenderSystem>();
    scene.Components().Add<Camera, Environment, MeshFilter, MeshRenderer, SpriteRenderer>();
}

RenderSystem& RenderSystem::Current() {
    return Scene::Current().System<RenderSystem>();
}

void RenderSystem::SetQualityIndex(int index) {
    // A refused index leaves the old level in use. An accepted one takes effect at the next
    // BeginFrame.
    if (index < 0 || index >= std::ssize(QualityLevels))
        throw Error(fmt::format("There is no quality level {}", index));
    mQualityIndex = index;
}

// The reference stays good while other materials are added, because a map does not move its
// elements. When the asset cannot be had and Get throws, nothing is stored.
const std::shared_ptr<Material>& RenderSystem::BuiltInMaterial(std::string_view name) {
    if (const auto known = mBuiltInMaterials.find(name); known != mBuiltInMaterials.end()) return known->second;
    return mBuiltInMaterials.emplace(name, Scene::Current().Assets().Get<Material>(std::string(name))).first->second;
}

void RenderSystem::Render(Camera& camera) {
    if (!mGraphics) return;
    if (mIsDrawingNow) throw Error("Camera::Render was called while drawing");
    // The flag has to fall back when the drawing ends, or every later frame would throw.
    const ScopedValue drawing(mIsDrawingNow, true);
    BeginFrame(1);
    DrawCamera(camera);
}

// Has no check of mIsDrawingNow, so an effect can call it in the middle of a frame.
void RenderSystem::Blit(const Texture& source, const RenderTexture* destination, const Material* material) {
    if (mGraphics) mGraphics->Blit(source, destination, material ? *material : *BuiltInMaterial("Hidden/Copy"));
}

std::optional<Image> RenderSystem::CaptureScreen(int superSize) {
    if (!mGraphics) return std::nullopt;
    const Vec2i screen = Device::Current().ScreenSize();
    // The largest whole factor that keeps the longer side within MaxImageSide, and at least 1. If
    // that limit were 8192, a screen 1920 wide would allow 4.
    superSize = Clamp(superSize, 1, std::max(MaxImageSide / std::max(screen.x, screen.y), 1));
    DrawFrame(superSize);
    // The picture must be read before the frame is drawn again at normal size, which overwrites
    // it.
    Image image = mGraphics->ReadScreen();
    // The window has yet to show this frame.
    if (superSize > 1) DrawFrame(1);
    return image;
}

std::optional<Image> RenderSystem::ReadPixels(const RenderTexture& texture) {
    return mGraphics ? std::optional(mGraphics->Read(texture)) : std::nullopt;
}

void RenderSystem::Add(Renderer& renderer) {
    if (renderer.mIndexInSystem) return;
    renderer.mIndexInSystem = mRenderers.size();
    mRenderers.push_back(&renderer);
    mAreRenderersSorted = false;
}

void RenderSystem::Remove(Renderer& renderer) {
    if (!renderer.mIndexInSystem) return;
    // The last renderer moves into the gap, so nothing else shifts: taking A out of A B C leaves C
    // B. The index of the removed one is reset at the end, because it may itself be the last, and
    // the line that renumbers `last` would otherwise set it again.
    Renderer* last = mRenderers.back();
    mRenderers[*renderer.mIndexInSystem] = last;
    last->mIndexInSystem = renderer.mIndexInSystem;
    mRenderers.pop_back();
    renderer.mIndexInSystem.reset();
    mAreRenderersSorted = false;
}

void RenderSystem::BeginFrame(int superSize) {
    const Environment* environment = Environment::Current();
    // ApplyEffects takes this as the size of the screen, so it includes the enlargement of
    // CaptureScreen.
    mFrameSize = glm::min(Device::Current().ScreenSize() * superSize, MaxImageSide);
    mGraphics->BeginFrame({mFrameSize, QualityLevels[mQualityIndex], environment ? Lighting(*environment) : Lighting(),
                           static_cast<float>(Scene::Current().Time().Elapsed)});
}

void RenderSystem::DrawFrame(int superSize) {
    if (!mGraphics) return;
    if (mIsDrawingNow) throw Error("RenderSystem::DrawFrame was called while drawing");
    const ScopedValue drawing(mIsDrawingNow, true);

    BeginFrame(superSize);
    if (std::ranges::none_of(mCameras, CoversScreen)) mGraphics->ClearScreen();
    QueueCameras();
    for (const Handle<Camera>& camera : mCameraQueue) {
        // Tested when its turn comes, since an effect of an earlier camera may have destroyed or
        // stopped this one.
        if (camera && camera->IsRunning()) camera->Guard([&] { DrawCamera(*camera); });
    }
    Collect(OverlayView(), std::nullopt);
    mGraphics->DrawOverlay(mDrawList);
}

/// A list of its own, because an effect may switch cameras on and off.
void RenderSystem::QueueCameras() {
    mCameraQueue.assign(mCameras.begin(), mCameras.end());
    // Lower depths come first, so higher ones are drawn over them; at equal depth the instance id
    // decides.
    std::ranges::sort(mCameraQueue, {}, [](const Handle<Camera>& camera) {
        return std::pair(Clamp(camera->Depth, -Infinity, Infinity), camera->InstanceId());
    });
}

void RenderSystem::DrawCamera(Camera& camera) {
    Collect(camera.GetView(), camera.CullingMask);
    const Environment* environment = Environment::Current();
    mGraphics->DrawCamera({.Target = camera.TargetTexture.get(),
                           .Viewport = camera.Viewport,
                           .Clear = camera.Clear,
                           .Background = camera.Background,
                           .Sky = environment ? environment->Skybox.get() : nullptr,
                           .ShadowCaster = BuiltInMaterial("Hidden/ShadowCaster").get()},
                          mDrawList);
    ApplyEffects(camera);
}

void RenderSystem::ApplyEffects(Camera& camera) {
    // Holds on to the texture, as an effect may give the camera another one while the loop still
    // uses this.
    const std::shared_ptr<RenderTexture> target = camera.TargetTexture;
    const Vec2i size = target ? target->Size() : mFrameSize;
    // By index, because an effect may add components.
    for (std::size_t i = 0; i < camera.GetObject().Components().size(); ++i) {
        Component& component = *camera.GetObject().Components()[i];
        auto* effect = dynamic_cast<PostRenderEffect*>(&component);
        if (!effect || !component.IsRunning()) continue;

        // One copy serves all cameras and is made anew only when the size changes.
        if (!mEffectSource || mEffectSource->Size() != size) {
            mEffectSource = std::make_shared<RenderTexture>(size.x, size.y);
        }
        // An effect cannot read the texture it draws into, so it reads a copy. Copying before each
        // effect lets it see the result of the one before, in the order of the components.
        mGraphics->Copy(target.get(), *mEffectSource);
        component.Guard([&] { effect->OnPostRender(*mEffectSource, target.get()); });
    }
}

void RenderSystem::Collect(const View& view, std::optional<LayerMask> mask) {
    // In the order of creation, so that things at one depth keep their order while others come and go.
    if (!std::exchange(mAreRenderersSorted, true)) {
        std::ranges::sort(mRenderers, {}, &Renderer::InstanceId);
        // Remove finds a renderer by its index, so sorting has to renumber them all.
        for (std::size_t i = 0; i < mRenderers.size(); ++i) mRenderers[i]->mIndexInSystem = i;
    }
    mDrawList.Begin(view);
    // By index, because a renderer may start others.
    for (std::size_t i = 0; i < mRenderers.size(); ++i) {
        Renderer& renderer = *mRenderers[i];
        // Overlays go only into the list without a mask, the others only into a list whose mask
        // holds their layer.
        const bool isShown = renderer.IsOverlay() ? !mask : mask && mask->Contains(renderer.GetObject().Layer());
        if (!isShown) continue;
        mDrawList.BeginRenderer(renderer);
        renderer.Guard([&] { renderer.Submit(mDrawList); });
    }
}

}  // namespace Engine
