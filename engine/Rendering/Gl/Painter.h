#pragma once

#include <optional>

#include "engine/Rendering/DrawList.h"
#include "engine/Rendering/DrawStats.h"
#include "engine/Rendering/Gl/Program.h"
#include "engine/Rendering/Gl/Surface.h"
#include "engine/Rendering/Gl/ViewBlock.h"

namespace Engine {
class RenderTexture;
class Shader;
}  // namespace Engine

namespace Engine::Gl {

/// Draws single items into whatever framebuffer is bound. It brings the mirrors of their assets up to date, and
/// changes only the state that differs from the item before.
class Painter {
public:
    explicit Painter(std::shared_ptr<Ledger> ledger);

    /// Call it after any other GL work and before the first Draw. `target` is kept from being read while it is drawn.
    void BeginPass(const ViewBlock& view, const Texture* target);
    /// `subMeshCount` sub-meshes from the item's on are drawn with its material.
    void Draw(const DrawItem& item, int shadowTaps = 0, int subMeshCount = 1);

    /// The render texture's surface as it is, to read.
    Surface& SurfaceOf(const RenderTexture& texture);
    /// To draw into with `samples` per pixel.
    Surface& SurfaceOf(const RenderTexture& texture, int samples);
    DrawStats& Stats() { return mStats; }

private:
    /// Null when the shader does not compile, which is logged once.
    Program* ProgramFor(const Shader& shader, Variant variant);
    void SetState(const RenderState& state);
    void SetProperties(Program& program, const DrawItem& item);
    const Texture* TextureOf(const DrawItem& item, PropertyId name) const;
    void Bind(int unit, const Texture* texture);

    template <class Mirror, class Resource>
    Mirror& Updated(const Resource& resource);

    bool mIsSoftware;
    std::shared_ptr<Ledger> mLedger;
    Object mViewBuffer;
    Object mWhite;
    DrawStats mStats;

    const Texture* mTarget = nullptr;
    const Program* mProgram = nullptr;
    std::optional<RenderState> mState;
};

}  // namespace Engine::Gl
