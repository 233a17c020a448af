/*
 * Makes off-screen colour and depth buffers and moves their picture on to a texture, another
 * framebuffer or memory. With multisampling, BindForDrawing notes that the texture will be out of
 * date, and BindResolved copies the samples into it once; CopyTo and Read go through BindResolved
 * first. Without multisampling, both bind the same framebuffer and nothing needs copying.
 */
#include "engine/Rendering/Gl/Surface.h"

#include <fmt/format.h>

#include "engine/Core/Error.h"

namespace Engine::Gl {
namespace {

// Works on whichever framebuffer is bound to GL_FRAMEBUFFER, so the caller binds it first. Zero
// samples gives ordinary storage.
Object AttachRenderbuffer(const std::shared_ptr<Ledger>& ledger, GLenum attachment, GLenum format, const Vec2i& size,
                          int samples) {
    Object buffer(Object::Kind::Renderbuffer, ledger);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

void CheckAndClear(const Vec2i& size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error(fmt::format("The graphics driver cannot draw into {}x{} pixels", size.x, size.y));
    }
    Clear(Color::Clear());
}

void Copy(GLuint from, const Vec2i& fromSize, GLuint to, const Vec2i& toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Resolving samples is only allowed between rectangles of equal size, as BindResolved passes
    // them. Other sizes are stretched with linear filtering.
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

void Clear(const std::optional<Color>& color) {
    GLboolean isDepthWritten = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &isDepthWritten);
    // glClear obeys the depth mask, so with writing off the old depth would stay. The caller's
    // mask is put back afterwards.
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->R, color->G, color->B, color->A);
    glClear(color ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    glDepthMask(isDepthWritten);
}

Surface::Surface(const std::shared_ptr<Ledger>& ledger, const Vec2i& size, int samples)
    : mSize(size),
      mSamples(samples),
      mTexture(Object::Kind::Texture, ledger),
      mResolved(Object::Kind::Framebuffer, ledger) {
    glBindTexture(GL_TEXTURE_2D, mTexture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, mResolved.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTexture.Name(), 0);

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 where the driver has 4 gives 4; asking for 1 or less gives 0, the path without
    // multisampling. `mSamples` keeps the number asked for, so callers that compare it do not
    // remake the surface each time.
    const int usedSamples = samples > 1 ? std::min(samples, maxSamples) : 0;
    if (usedSamples > 0) {
        // The texture's framebuffer is checked and cleared while it is still bound, since from
        // here on the multisampled one takes its place.
        CheckAndClear(size);
        mMultisampled = Object(Object::Kind::Framebuffer, ledger);
        glBindFramebuffer(GL_FRAMEBUFFER, mMultisampled.Name());
        mSampleColors = AttachRenderbuffer(ledger, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, usedSamples);
    }
    // Depth goes to the framebuffer bound last, so with multisampling the texture's own
    // framebuffer has none.
    mDepth = AttachRenderbuffer(ledger, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, usedSamples);
    CheckAndClear(size);
}

void Surface::BindForDrawing() {
    mNeedsResolving = mMultisampled.Name() != 0;
    glBindFramebuffer(GL_FRAMEBUFFER, (mNeedsResolving ? mMultisampled : mResolved).Name());
}

void Surface::BindResolved() {
    // A second call without drawing in between copies nothing. Anything drawn straight into the
    // texture is overwritten by the next resolve, because the samples do not contain it.
    if (mNeedsResolving) Copy(mMultisampled.Name(), mSize, mResolved.Name(), mSize);
    mNeedsResolving = false;
    glBindFramebuffer(GL_FRAMEBUFFER, mResolved.Name());
}

void Surface::CopyTo(GLuint framebuffer, const Vec2i& size) {
    BindResolved();
    Copy(mResolved.Name(), mSize, framebuffer, size);
}

Image Surface::Read() {
    BindResolved();
    Image image{mSize.x, mSize.y, std::vector<Color32>(static_cast<std::size_t>(mSize.x) * mSize.y)};
    glReadPixels(0, 0, mSize.x, mSize.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    return image;
}

}  // namespace Engine::Gl
