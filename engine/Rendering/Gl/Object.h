#pragma once

#include <memory>

#include <GLES3/gl3.h>

namespace Engine::Gl {

/// Counts the objects of one context. It lives exactly as long as that context may be used.
struct Ledger {
    int ObjectCount = 0;
};

/// Owns one GL object. It may outlive its context, which has then freed the object itself.
class Object {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    Object() = default;
    Object(Kind kind, const std::shared_ptr<Ledger>& ledger);
    ~Object();
    Object(Object&& other) noexcept { *this = std::move(other); }
    Object& operator=(Object&& other) noexcept;

    /// 0 for an empty object.
    GLuint Name() const { return mName; }
    bool IsAlive() const { return !mLedger.expired(); }

private:
    Kind mKind = Kind::Buffer;
    GLuint mName = 0;
    std::weak_ptr<Ledger> mLedger;
};

}  // namespace Engine::Gl
