#include "engine/Rendering/Gl/TextureMirror.h"

#include "engine/Rendering/Texture.h"

namespace Engine::Gl {
namespace {

void SetSampling(const Texture& texture) {
    const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // One mipmap level per pixel: blending two costs twice the time in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.HasMipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

}  // namespace

void TextureMirror::Upload(const Texture& texture) {
    if (!texture.IsRenderTarget()) {
        UploadPixels(texture);
    } else if (!mSurface) {
        // This can happen in the middle of a pass, when a texture is shown before anything was drawn into it. Drawing
        // into it makes it anew with as many samples as the quality level asks for.
        GLint framebuffer = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        mSurface.emplace(mLedger.lock(), texture.Size(), 1);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    }
    glBindTexture(GL_TEXTURE_2D, Name());
    SetSampling(texture);
}

Surface& TextureMirror::AsSurface(int samples) {
    // A copy, because the old surface is gone before the new one is made.
    const Vec2i size = AsSurface().Size();
    if (mSurface->Samples() != samples) mSurface.emplace(mLedger.lock(), size, samples);
    return *mSurface;
}

void TextureMirror::UploadPixels(const Texture& texture) {
    Texture::Rows rows = texture.TakeChangedRows();
    if (mPixels.Name() == 0) {
        rows = {0, texture.Height()};
        mPixels = Object(Object::Kind::Texture, mLedger.lock());
        glBindTexture(GL_TEXTURE_2D, mPixels.Name());
        glTexStorage2D(GL_TEXTURE_2D, texture.MipmapCount(), GL_RGBA8, texture.Width(), texture.Height());
    }
    if (rows.Begin >= rows.End) return;

    glBindTexture(GL_TEXTURE_2D, mPixels.Name());
    const Color32& first = texture.Pixels()[static_cast<std::size_t>(rows.Begin) * texture.Width()];
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.Begin, texture.Width(), rows.End - rows.Begin, GL_RGBA, GL_UNSIGNED_BYTE,
                    &first);
    if (texture.HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Engine::Gl
