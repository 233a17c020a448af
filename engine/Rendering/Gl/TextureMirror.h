#pragma once

#include <optional>

#include "engine/Rendering/Gl/Surface.h"
#include "engine/Rendering/GpuResource.h"

namespace Engine {
class Texture;
}

namespace Engine::Gl {

/// A texture's pixels or, for a render texture, the surface that it is drawn into.
class TextureMirror : public GpuMirror {
public:
    explicit TextureMirror(const std::shared_ptr<Ledger>& ledger) : mLedger(ledger) {}

    bool IsAlive() const { return !mLedger.expired(); }
    /// Leaves the texture bound to the active unit.
    void Upload(const Texture& texture);
    GLuint Name() const { return (mSurface ? mSurface->Texture() : mPixels).Name(); }
    /// Throws unless it mirrors a render texture.
    Surface& AsSurface() { return mSurface.value(); }
    /// The surface to draw into with `samples` per pixel. One made with another number is made anew, and empty.
    Surface& AsSurface(int samples);

private:
    void UploadPixels(const Texture& texture);

    std::weak_ptr<Ledger> mLedger;
    Object mPixels;
    std::optional<Surface> mSurface;
};

}  // namespace Engine::Gl
