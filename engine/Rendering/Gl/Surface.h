#pragma once

#include "engine/Rendering/Gl/Object.h"
#include "engine/Rendering/Image.h"

namespace Engine::Gl {

/// Clears the bound framebuffer's depth and, when a colour is given, its colour.
void Clear(const std::optional<Color>& color);

/// Something to draw into: a colour texture with depth. With several samples per pixel, drawing goes to a separate
/// buffer, and Resolve brings it into the texture. It starts transparent black.
class Surface {
public:
    /// Throws when the driver cannot make it.
    Surface(const std::shared_ptr<Ledger>& ledger, const Vec2i& size, int samples);

    const Vec2i& Size() const { return mSize; }
    /// As asked for; the driver may give fewer.
    int Samples() const { return mSamples; }
    const Object& Texture() const { return mTexture; }

    void BindForDrawing();
    /// Resolves, then binds the texture itself, for reading or for drawing that needs no anti-aliasing.
    void BindResolved();
    /// Stretches the picture over a framebuffer of the given size.
    void CopyTo(GLuint framebuffer, const Vec2i& size);
    void CopyTo(Surface& other) { CopyTo(other.mResolved.Name(), other.mSize); }
    Image Read();

private:
    Vec2i mSize;
    int mSamples;
    bool mNeedsResolving = false;
    Object mTexture;
    Object mResolved;
    Object mDepth;
    Object mSampleColors;
    Object mMultisampled;
};

}  // namespace Engine::Gl
