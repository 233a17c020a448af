#pragma once

#include <memory>

#include "engine/Rendering/DrawList.h"
#include "engine/Rendering/DrawStats.h"
#include "engine/Rendering/Image.h"
#include "engine/Rendering/Lighting.h"
#include "engine/Rendering/Quality.h"

namespace Engine {

class RenderTexture;

/// Draws with the OpenGL ES 3.0 context that is current when it is made, which must outlive it. Assets may outlive
/// both. The "screen" is a buffer of its own, so the window needs neither depth nor multisampling.
class Graphics {
public:
    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Copies the screen to the window's back buffer.
    void Present();
    /// The screen as last drawn, without alpha.
    Image ReadScreen();
    Image Read(const RenderTexture& texture);
    /// Returns when everything asked for has been drawn, for measuring.
    void Finish();

    const DrawStats& Stats() const;
    /// Buffers, textures, programs and the like that exist now.
    int LiveObjectCount() const;

    // The rest is for the render system. A null target is the screen.

    struct Frame {
        Vec2i ScreenSize{1, 1};
        QualityLevel Quality = QualityLevels.front();
        Engine::Lighting Lighting;
        float Time = 0;
    };

    struct CameraPass {
        const RenderTexture* Target = nullptr;
        Rect Viewport{0, 0, 1, 1};  ///< As shares of the target.
        ClearMode Clear = ClearMode::Color;
        Color Background;
        const Material* Sky = nullptr;
        const Material* ShadowCaster = nullptr;  ///< Without it there are no shadows.
    };

    /// Resets the statistics. The screen keeps its picture unless its size or quality changes.
    void BeginFrame(const Frame& frame);
    void ClearScreen();
    void DrawCamera(const CameraPass& pass, DrawList& list);
    /// Over everything, without anti-aliasing.
    void DrawOverlay(DrawList& list);
    /// Draws `source` over the whole target as the material's "_MainTex".
    void Blit(const Texture& source, const RenderTexture* target, const Material& material);
    void Copy(const RenderTexture* source, const RenderTexture& destination);

private:
    class Context;
    std::unique_ptr<Context> mContext;
};

}  // namespace Engine
