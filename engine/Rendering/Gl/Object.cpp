/*
 * Creates and deletes GL objects by kind, and keeps the ledger's count in step. Each object holds
 * its ledger weakly, so the destructor can tell whether the context may still be used.
 */
#include "engine/Rendering/Gl/Object.h"

namespace Engine::Gl {

Object::Object(Kind kind, const std::shared_ptr<Ledger>& ledger) : mKind(kind), mLedger(ledger) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &mName); break;
        case Kind::VertexArray: glGenVertexArrays(1, &mName); break;
        case Kind::Texture: glGenTextures(1, &mName); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &mName); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &mName); break;
        case Kind::Program: mName = glCreateProgram(); break;
    }
    ++ledger->ObjectCount;
}

Object::~Object() {
    const std::shared_ptr<Ledger> ledger = mLedger.lock();
    // True for an empty object as well, which never had a ledger.
    if (!ledger) return;
    switch (mKind) {
        case Kind::Buffer: glDeleteBuffers(1, &mName); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &mName); break;
        case Kind::Texture: glDeleteTextures(1, &mName); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &mName); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &mName); break;
        case Kind::Program: glDeleteProgram(mName); break;
    }
    --ledger->ObjectCount;
}

// The swap hands the former object to `other`, whose destructor deletes it. Moving into a new
// Object leaves `other` empty.
Object& Object::operator=(Object&& other) noexcept {
    std::swap(mKind, other.mKind);
    std::swap(mName, other.mName);
    std::swap(mLedger, other.mLedger);
    return *this;
}

}  // namespace Engine::Gl
