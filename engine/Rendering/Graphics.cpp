/*
 * Turns camera passes, overlays, blits and copies into GL work through one context, which holds
 * the painter, the screen's surface and the shadow map. BeginFrame stores the settings that later
 * calls read, so it comes before the drawing that they are meant for. A render texture is resolved
 * as soon as it has been drawn, but the screen only when something reads it, copies it or draws
 * the overlay. The overlay belongs after the cameras, whose samples would otherwise be resolved
 * over it.
 */
#include "engine/Rendering/Graphics.h"

#include <algorithm>

#include "engine/Rendering/Gl/ShadowMap.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Primitives.h"
#include "engine/Rendering/RenderTexture.h"

namespace Engine {
namespace {

using Entries = std::span<const DrawList::Entry* const>;

// Follows the material and its shader without a check, so the entry must have both.
bool ShowsShadows(const DrawList::Entry* entry) {
    return entry->Settings.ReceivesShadows && entry->Item.Material->Shader()->ReceivesShadows();
}

}  // namespace

class Graphics::Context {
public:
    // Declared before the painter, which is built from it. Members go in reverse order, so the
    // surfaces, the shadow map and the painter are destroyed while this pointer still holds the
    // ledger.
    std::shared_ptr<Gl::Ledger> Ledger = std::make_shared<Gl::Ledger>();
    Gl::Painter Painter{Ledger};
    Graphics::Frame Frame;

    /// To read.
    Gl::Surface& SurfaceOf(const RenderTexture* target) { return target ? Painter.SurfaceOf(*target) : Screen(); }

    /// To draw into: a render texture is smoothed as the screen is.
    Gl::Surface& TargetOf(const RenderTexture* target) {
        return target ? Painter.SurfaceOf(*target, Frame.Quality.Samples) : Screen();
    }

    /// Shaders sample a render texture's own pixels, so its samples are resolved into them as soon as it is drawn.
    static void EndDrawing(Gl::Surface& surface, const RenderTexture* target) {
        // The screen is left unresolved, so that several cameras can draw into its samples without
        // a copy after each.
        if (target) surface.BindResolved();
    }

    Gl::Surface& Screen() {
        // A window of 0x0 still gets a surface of 1x1, since GL cannot make an empty texture.
        const Vec2i size = glm::clamp(Frame.ScreenSize, 1, MaxImageSide);
        // A change of size or samples makes a new surface, which starts transparent black;
        // otherwise the picture stays from frame to frame.
        if (!mScreen || mScreen->Size() != size || mScreen->Samples() != Frame.Quality.Samples) {
            mScreen.emplace(Ledger, size, Frame.Quality.Samples);
        }
        return *mScreen;
    }

    void DrawCamera(const CameraPass& pass, DrawList& list) {
        Gl::Surface& surface = TargetOf(pass.Target);
        const Rect pixels = PixelRectOf(pass.Viewport, surface.Size());
        // A viewport without area ends the pass before any sorting or shadow work.
        if (pixels.Width <= 0 || pixels.Height <= 0) return;

        const Entries entries = list.SortForCamera();
        Gl::ViewBlock block(list.View(), Frame.Lighting, pixels.Size(), Frame.Time);
        // The shadow map comes first because drawing it binds another framebuffer, sets another
        // viewport and begins a pass with the sun's view. All three are set again below. It also
        // completes `block`, which therefore has to reach BeginPass afterwards.
        const int shadowTaps = NeedsShadows(pass, entries) ? DrawShadows(*pass.ShadowCaster, list, block) : 0;

        surface.BindForDrawing();
        SetViewportAndClear(pass, pixels);
        Painter.BeginPass(block, pass.Target);
        // The sky comes after the opaque things, so that it is not worked out for the pixels that they cover.
        const auto firstTransparent = std::ranges::find_if_not(entries, &DrawList::Entry::IsOpaque);
        // This split relies on SortForCamera putting every opaque entry before the first
        // transparent one.
        Draw({entries.begin(), firstTransparent}, shadowTaps);
        if (pass.Clear == ClearMode::Skybox && pass.Sky && pass.Sky->Shader()) {
            Painter.Draw({.Mesh = mSkyDome.get(), .Material = pass.Sky});
        }
        // Transparent things blend with what is already there, so the sky has to be in place by
        // now.
        Draw({firstTransparent, entries.end()}, shadowTaps);
        EndDrawing(surface, pass.Target);
    }

    /// Starts drawing over the whole of the bound surface, whatever its depth holds.
    void BeginFlatPass(const Gl::Surface& surface, const View& view, const Texture* target) {
        glViewport(0, 0, surface.Size().x, surface.Size().y);
        // Only depth is cleared: the picture stays, and nothing drawn earlier can hide what
        // follows.
        Gl::Clear(std::nullopt);
        Painter.BeginPass({view, Frame.Lighting, surface.Size(), Frame.Time}, target);
    }

    void Draw(Entries entries, int shadowTaps) {
        for (const DrawList::Entry* entry : entries) {
            Painter.Draw(entry->Item, entry->Settings.ReceivesShadows ? shadowTaps : 0);
        }
    }

    const Mesh& Quad() const { return *mQuad; }

private:
    // The cheap settings are tested before the entries are searched. A single entry that shows
    // shadows is enough to make the map worth drawing.
    bool NeedsShadows(const CameraPass& pass, Entries visible) const {
        return pass.ShadowCaster && Frame.Quality.ShadowTaps > 0 && Frame.Lighting.ShadowStrength > 0 &&
               Frame.Lighting.ShadowDistance > 0 && std::ranges::any_of(visible, ShowsShadows);
    }

    /// Gives the number of taps to read the map with.
    int DrawShadows(const Material& caster, const DrawList& list, Gl::ViewBlock& block) {
        const QualityLevel& quality = Frame.Quality;
        const Lighting& lighting = Frame.Lighting;
        // The map is made when first needed and kept until the quality level asks for another
        // size.
        if (!mShadowMap || mShadowMap->Size() != quality.ShadowMapSize) {
            mShadowMap.emplace(Ledger, quality.ShadowMapSize);
        }
        // Four taps read 3 pixels across, and any other number reads 5. The sun's view is given
        // one pixel's share of the softness: 0.3 with four taps is 0.1.
        const float filterWidth = quality.ShadowTaps == 4 ? 3 : 5;
        const View sunView = FitShadowView(list.View(), lighting.SunRotation(), lighting.ShadowDistance,
                                           quality.ShadowMapSize, lighting.ShadowSoftness / filterWidth);
        mShadowMap->Draw(Painter, list, sunView, caster, filterWidth);
        // Has to get the same view, size and filter width that the map was just drawn with, or the
        // shaders would look up the wrong places.
        block.SetShadows(sunView, quality.ShadowMapSize, filterWidth);
        return quality.ShadowTaps;
    }

    static void SetViewportAndClear(const CameraPass& pass, const Rect& pixels) {
        const Vec2i corner = pixels.Min(), size = pixels.Size();
        glViewport(corner.x, corner.y, size.x, size.y);
        if (pass.Clear == ClearMode::Nothing) return;
        // glClear ignores the viewport, so the scissor keeps the clear inside this camera's
        // rectangle. Left on, it would also clip later clears and copies.
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
        // Every mode but Depth clears the colour too, so a skybox pass without a usable sky shows
        // the background.
        Gl::Clear(pass.Clear == ClearMode::Depth ? std::nullopt : std::optional(pass.Background));
        glDisable(GL_SCISSOR_TEST);
    }

    std::optional<Gl::Surface> mScreen;
    std::optional<Gl::ShadowMap> mShadowMap;
    std::shared_ptr<Mesh> mQuad = Primitives::Quad();
    std::shared_ptr<Mesh> mSkyDome = Primitives::Sphere();
};

Graphics::Graphics() : mContext(std::make_unique<Context>()) {}

// Defined here because destroying the unique_ptr needs the complete Context, which the header only
// declares.
Graphics::~Graphics() = default;

void Graphics::Present() {
    // Framebuffer 0 is the window's. The size is the unclamped one, so a window larger than the
    // largest surface gets a stretched picture.
    mContext->Screen().CopyTo(0, mContext->Frame.ScreenSize);
}

Image Graphics::ReadScreen() {
    Image image = mContext->Screen().Read();
    image.HasAlpha = false;
    // Blending can leave any alpha in the screen's buffer, so each pixel is made opaque.
    for (Color32& pixel : image.Pixels) pixel.A = 255;
    return image;
}

Image Graphics::Read(const RenderTexture& texture) {
    return mContext->SurfaceOf(&texture).Read();
}

void Graphics::Finish() {
    // Resolved first, so that glFinish waits for that copy as well.
    mContext->Screen().BindResolved();
    glFinish();
}

const DrawStats& Graphics::Stats() const {
    return mContext->Painter.Stats();
}

int Graphics::LiveObjectCount() const {
    return mContext->Ledger->ObjectCount;
}

void Graphics::BeginFrame(const Frame& frame) {
    mContext->Frame = frame;
    mContext->Painter.Stats() = {};
}

void Graphics::ClearScreen() {
    mContext->Screen().BindForDrawing();
    Gl::Clear(Color::Black());
}

void Graphics::DrawCamera(const CameraPass& pass, DrawList& list) {
    mContext->DrawCamera(pass, list);
}

void Graphics::DrawOverlay(DrawList& list) {
    if (list.Entries().empty()) return;
    Gl::Surface& screen = mContext->Screen();
    // Brings the cameras' samples into the texture, then draws on the texture itself. A camera
    // drawn to a multisampled screen after this would replace the overlay at the next resolve.
    screen.BindResolved();
    mContext->BeginFlatPass(screen, list.View(), nullptr);
    mContext->Draw(list.SortForOverlay(), 0);
}

void Graphics::Blit(const Texture& source, const RenderTexture* target, const Material& material) {
    // Without a shader the target keeps its picture, as this comes before anything is bound or
    // cleared.
    if (!material.Shader()) return;
    Gl::Surface& surface = mContext->TargetOf(target);
    surface.BindForDrawing();
    // A half height of 0.5 makes the view one unit high, and a near plane at -1 keeps the plane
    // through the origin inside it.
    mContext->BeginFlatPass(surface, View({}, {}, {.IsOrthographic = true, .HalfHeight = 0.5f, .Near = -1}), target);
    mContext->Painter.Draw({.Mesh = &mContext->Quad(), .Material = &material, .Texture = &source});
    Context::EndDrawing(surface, target);
}

void Graphics::Copy(const RenderTexture* source, const RenderTexture& destination) {
    // Into the texture itself, which needs no samples of its own for that.
    Gl::Surface& to = mContext->SurfaceOf(&destination);
    // CopyTo resolves the source first, and stretches the picture if the sizes differ. A null
    // source is the screen.
    mContext->SurfaceOf(source).CopyTo(to);
}

}  // namespace Engine
