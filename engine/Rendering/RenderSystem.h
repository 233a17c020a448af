#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Core/Handle.h"
#include "engine/Rendering/DrawList.h"
#include "engine/Rendering/Image.h"
#include "engine/Rendering/Quality.h"
#include "engine/Scene/Layers.h"
#include "engine/Scene/SceneSystem.h"

namespace Engine {

class Camera;
class Environment;
class Graphics;
class Renderer;
class RenderTexture;
class Scene;

/// Draws the scene each frame: the cameras by depth, then the overlay. Until it is given Graphics nothing is drawn, the
/// operations that would draw do nothing, and those that would read pixels give none.
class RenderSystem : public SceneSystem {
public:
    /// Adds this system and the rendering components to a scene.
    static void AddTo(Scene& scene);
    static RenderSystem& Current();

    /// Borrowed until it is replaced; null stops the drawing.
    void Attach(Graphics* graphics) { mGraphics = graphics; }

    /// An index into QualityLevels; the setter throws for any other.
    int QualityIndex() const { return mQualityIndex; }
    void SetQualityIndex(int index);

    /// The running ones, in the order in which they were enabled.
    const std::vector<Camera*>& Cameras() const { return mCameras; }

    /// The material of that name among the assets, kept for the life of the scene.
    const std::shared_ptr<Material>& BuiltInMaterial(std::string_view name);

    /// Draws a whole frame now.
    void DrawFrame() { DrawFrame(1); }
    void Render(Camera& camera);
    /// Draws `source` over the whole destination (null is the screen), as it is or as a material's "_MainTex".
    void Blit(const Texture& source, const RenderTexture* destination, const Material* material = nullptr);

    /// Draws a frame at `superSize` times the screen's size, or as near as MaxImageSide allows, and gives its picture.
    std::optional<Image> CaptureScreen(int superSize = 1);
    std::optional<Image> ReadPixels(const RenderTexture& texture);

private:
    friend class Camera;
    friend class Environment;
    friend class Renderer;

    void OnDraw() override { DrawFrame(); }

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    void BeginFrame(int superSize);
    void DrawFrame(int superSize);
    void QueueCameras();
    void DrawCamera(Camera& camera);
    void ApplyEffects(Camera& camera);
    /// Without a mask, the overlays.
    void Collect(const View& view, std::optional<LayerMask> mask);

    Graphics* mGraphics = nullptr;
    int mQualityIndex = DefaultQualityLevel;
    Vec2i mFrameSize;
    bool mIsDrawingNow = false;

    std::vector<Renderer*> mRenderers;
    bool mAreRenderersSorted = true;
    std::vector<Camera*> mCameras;
    std::vector<Environment*> mEnvironments;

    std::vector<Handle<Camera>> mCameraQueue;
    DrawList mDrawList;
    std::shared_ptr<RenderTexture> mEffectSource;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> mBuiltInMaterials;
};

}  // namespace Engine
