/*
 * Draws items by finding or compiling the right shader variant, setting the render state and
 * uniforms, and drawing the mesh. Each asset carries its own GL mirror, which is made on first use
 * and uploaded again when the asset's version has changed. BeginPass must come before the draws of
 * a pass: it uploads the view and forgets the remembered program and state, which Draw otherwise
 * uses to skip repeated changes.
 */
#include "engine/Rendering/Gl/Painter.h"

#include <list>

#include <fmt/format.h>

#include "engine/Core/Error.h"
#include "engine/Core/Log.h"
#include "engine/Rendering/Gl/MeshMirror.h"
#include "engine/Rendering/Gl/TextureMirror.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/RenderTexture.h"

namespace Engine::Gl {
namespace {

/// A software driver fills no pixels until it is flushed. Flushing along the way lets its threads fill while this one
/// still transforms vertices, which took a sixth off a frame of 1000 draws. Real graphics cards lose by it.
constexpr int DrawsPerFlush = 200;

// Initialises the painter's first member, so without a context it throws before any GL object is
// made.
bool IsSoftwareDriver() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) throw Error("Drawing needs a current OpenGL ES context");
    return std::string_view(name).starts_with("llvmpipe");
}

struct ShaderMirror : GpuMirror {
    explicit ShaderMirror(const std::shared_ptr<Gl::Ledger>& ledger) : Ledger(ledger) {}
    bool IsAlive() const { return !Ledger.expired(); }

    std::weak_ptr<Gl::Ledger> Ledger;
    // A list, because ProgramFor hands out pointers to its programs and mProgram keeps one; adding
    // a variant must not move the others.
    std::list<std::pair<Variant, Program>> Programs;
    bool IsBroken = false;
};

/// A mirror that an earlier context left behind is replaced.
template <class Mirror, class Resource>
Mirror& MirrorOf(const Resource& resource, const std::shared_ptr<Ledger>& ledger) {
    std::unique_ptr<GpuMirror>& mirror = resource.Mirror();
    // The cast is unchecked, so a resource must be asked for with the same mirror type each time.
    if (!mirror || !static_cast<Mirror&>(*mirror).IsAlive()) mirror = std::make_unique<Mirror>(ledger);
    return static_cast<Mirror&>(*mirror);
}

GLenum ToGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
    }
    return GL_ONE;
}

void SetEnabled(GLenum capability, bool isEnabled) {
    (isEnabled ? glEnable : glDisable)(capability);
}

}  // namespace

Painter::Painter(std::shared_ptr<Ledger> ledger)
    : mIsSoftware(IsSoftwareDriver()),
      mLedger(std::move(ledger)),
      mViewBuffer(Object::Kind::Buffer, mLedger),
      mWhite(Object::Kind::Texture, mLedger) {
    glActiveTexture(GL_TEXTURE0 + ScratchUnit);
    glBindTexture(GL_TEXTURE_2D, mWhite.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1);
    constexpr Color32 White{255, 255, 255, 255};
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &White);

    // What a mesh without normals or colours is drawn with.
    glVertexAttrib3f(NormalAttribute, 0, 0, -1);
    glVertexAttrib4f(ColorAttribute, 1, 1, 1, 1);
    glDepthFunc(GL_LEQUAL);
}

template <class Mirror, class Resource>
Mirror& Painter::Updated(const Resource& resource) {
    Mirror& mirror = MirrorOf<Mirror>(resource, mLedger);
    if (mirror.Version != resource.Version()) {
        mirror.Upload(resource);
        // Set only once Upload has returned: MeshMirror still reads the former version there, and
        // an upload that throws is tried again at the next use.
        mirror.Version = resource.Version();
        ++mStats.Uploads;
    }
    return mirror;
}

Surface& Painter::SurfaceOf(const RenderTexture& texture) {
    return Updated<TextureMirror>(texture).AsSurface();
}

Surface& Painter::SurfaceOf(const RenderTexture& texture, int samples) {
    return Updated<TextureMirror>(texture).AsSurface(samples);
}

void Painter::BeginPass(const ViewBlock& view, const Texture* target) {
    // This also binds the buffer to the general GL_UNIFORM_BUFFER target, which glBufferData then
    // fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, ViewBlockBinding, mViewBuffer.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
    mTarget = target;
    // Other GL work may have changed the program and the state, so the first Draw has to set both
    // again.
    mProgram = nullptr;
    mState.reset();
}

void Painter::Draw(const DrawItem& item, int shadowTaps, int subMeshCount) {
    const Shader& shader = *item.Material->Shader();
    // Null if it is the pass's own target, in which case the variant without a main texture is
    // chosen.
    const Texture* mainTexture = TextureOf(item, MainTextureProperty);
    Program* program =
        ProgramFor(shader, {shadowTaps, mainTexture != nullptr, mainTexture && mainTexture->IsRenderTarget()});
    if (!program) return;
    if (program != mProgram) program->Use();
    mProgram = program;

    SetState(shader.Source().State);
    // A mirroring transform turns the corners of every triangle the other way round.
    glFrontFace(glm::determinant(glm::mat3(item.ToWorld)) < 0 ? GL_CCW : GL_CW);
    SetProperties(*program, item);
    mStats.Triangles += Updated<MeshMirror>(*item.Mesh).Draw(item.SubMesh, subMeshCount);
    // The count goes up on every driver, but only a software one flushes, at draws 200, 400 and so
    // on.
    if (++mStats.DrawCalls % DrawsPerFlush == 0 && mIsSoftware) glFlush();
}

Program* Painter::ProgramFor(const Shader& shader, Variant variant) {
    // Requests for 0 and for 4 taps then share one program instead of compiling two equal ones.
    if (!shader.ReceivesShadows()) variant.ShadowTaps = 0;
    auto& mirror = MirrorOf<ShaderMirror>(shader, mLedger);
    for (auto& [compiled, program] : mirror.Programs) {
        if (compiled == variant) return &program;
    }
    // After one failure no further variant is tried, though those compiled earlier are still found
    // above.
    if (mirror.IsBroken) return nullptr;
    try {
        return &mirror.Programs.emplace_back(variant, Program(mLedger, shader.Source(), variant)).second;
    } catch (const Error& error) {
        mirror.IsBroken = true;
        Log::Error(fmt::format("Shader '{}' does not compile: {}", shader.Name(), error.what()));
        return nullptr;
    }
}

void Painter::SetState(const RenderState& state) {
    // After BeginPass mState is empty, which equals no state, so the first item sets everything.
    if (mState == state) return;
    mState = state;
    // One and Zero simply replace the colour, so that pair needs no blending.
    SetEnabled(GL_BLEND, state.Source != BlendFactor::One || state.Destination != BlendFactor::Zero);
    // Alpha adds up as coverage, so that a render texture is opaque where anything opaque was drawn. What blends by
    // alpha leaves its colour multiplied by alpha there, which Straight() in the shaders takes back out.
    glBlendFuncSeparate(ToGl(state.Source), ToGl(state.Destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetEnabled(GL_DEPTH_TEST, state.Depth != DepthMode::Off);
    glDepthMask(state.Depth == DepthMode::Write);
    SetEnabled(GL_CULL_FACE, state.Cull != CullMode::Off);
    glCullFace(state.Cull == CullMode::Front ? GL_FRONT : GL_BACK);
}

void Painter::SetProperties(Program& program, const DrawItem& item) {
    program.SetObject(item.ToWorld, item.Tint);
    for (Program::Uniform& uniform : program.Uniforms()) {
        // The item's own value wins, then the material's, then the shader's default. Every uniform
        // gets a value for each item, so none lingers from the item before.
        std::optional<Vec4> value = item.Properties ? item.Properties->GetVector(uniform.Name) : std::nullopt;
        if (!value) value = item.Material->Properties.GetVector(uniform.Name);
        Program::Set(uniform, value.value_or(uniform.Default));
    }
    for (const Program::Sampler& sampler : program.Samplers()) Bind(sampler.Unit, TextureOf(item, sampler.Name));
}

const Texture* Painter::TextureOf(const DrawItem& item, PropertyId name) const {
    // The item's texture stands in for the main texture only; other names go straight to the
    // property blocks.
    const Texture* texture = name == MainTextureProperty ? item.Texture : nullptr;
    if (!texture && item.Properties) texture = item.Properties->GetTexture(name).get();
    if (!texture) texture = item.Material->Properties.GetTexture(name).get();
    // GL leaves the result undefined when a texture is read while it is drawn into. Null makes
    // Bind use the white texture.
    return texture != mTarget ? texture : nullptr;
}

void Painter::Bind(int unit, const Texture* texture) {
    // Updated comes before the switch of units, so that an upload happens with the scratch unit
    // active and not the sampler's.
    const GLuint name = texture ? Updated<TextureMirror>(*texture).Name() : mWhite.Name();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    // Back to the scratch unit, so that later texture work does not displace what was just bound.
    glActiveTexture(GL_TEXTURE0 + ScratchUnit);
}

}  // namespace Engine::Gl
