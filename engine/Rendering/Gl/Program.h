#pragma once

#include <optional>
#include <vector>

#include "engine/Rendering/Gl/Object.h"
#include "engine/Rendering/ShaderSource.h"

namespace Engine::Gl {

inline constexpr GLuint ViewBlockBinding = 0;
inline constexpr int ShadowMapUnit = 0;
/// The active unit between draws, so that making or changing a texture disturbs none that is in use.
inline constexpr int ScratchUnit = 1;
inline constexpr int FirstPropertyUnit = 2;

/// What a draw needs of a shader. Branching costs as much as taking both ways in software, so each combination
/// becomes a program of its own.
struct Variant {
    int ShadowTaps = 0;            ///< Defines SHADOW_TAPS.
    bool IsTextured = false;       ///< Defines TEXTURED: "_MainTex" has a texture.
    bool IsPremultiplied = false;  ///< Defines PREMULTIPLIED: that texture is a render texture.

    bool operator==(const Variant&) const = default;
};

/// One compiled variant of a shader.
class Program {
public:
    struct Uniform {
        PropertyId Name;
        int Components;
        Vec4 Default;
        GLint Location;
        std::optional<Vec4> Current;
    };
    struct Sampler {
        PropertyId Name;
        int Unit;
    };

    /// Throws the compiler's messages. Leaves the program in use.
    Program(const std::shared_ptr<Ledger>& ledger, const ShaderSource& source, const Variant& variant);

    void Use() const { glUseProgram(mProgram.Name()); }

    /// The properties that the compiled code reads.
    std::vector<Uniform>& Uniforms() { return mUniforms; }
    const std::vector<Sampler>& Samplers() const { return mSamplers; }

    // The setters need the program to be in use.
    static void Set(Uniform& uniform, const Vec4& value);
    void SetObject(const Mat4& toWorld, const Color& tint) const;

private:
    void FindUniforms(const ShaderSource& source);

    Object mProgram;
    GLint mToWorld = -1;
    GLint mTint = -1;
    std::vector<Uniform> mUniforms;
    std::vector<Sampler> mSamplers;
};

}  // namespace Engine::Gl
