#pragma once

#include "engine/Rendering/Gl/Painter.h"

namespace Engine::Gl {

/// The depth of everything that casts a shadow, as the sun sees it. It stays bound to ShadowMapUnit.
class ShadowMap {
public:
    ShadowMap(const std::shared_ptr<Ledger>& ledger, int size);

    int Size() const { return mSize; }

    /// `filterWidth` is how many pixels across the shaders will read around a point.
    void Draw(Painter& painter, const DrawList& list, const View& sunView, const Material& caster, float filterWidth);

private:
    int mSize;
    Object mDepth;
    Object mFramebuffer;
};

}  // namespace Engine::Gl
