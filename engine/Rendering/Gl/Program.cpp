/*
 * Compiles both stages of one shader variant, links them and looks up the uniforms that survived
 * linking. The constructor makes the program current before the lookup, because glUniform1i there
 * acts on the program in use. Texture properties become samplers with a fixed unit, and the others
 * become uniforms whose last value is remembered, so that Set can skip calls that change nothing.
 * Failed compiling and failed linking both end in ThrowLog.
 */
#include "engine/Rendering/Gl/Program.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Core/Error.h"

namespace Engine::Gl {
namespace {

/// The driver's messages begin with a file's number and a line, so the files are listed after them.
[[noreturn]] void ThrowLog(decltype(&glGetShaderInfoLog) getLog, GLuint object, const ShaderSource& source) {
    // Zeroed, so that an empty log still reads as an empty string. A longer message is cut to 2047
    // characters and the terminator.
    std::array<char, 2048> log{};
    getLog(object, log.size(), nullptr, log.data());
    std::string message = log.data();
    std::ranges::replace(message, '\n', ' ');
    for (std::size_t i = 0; i < source.Files.size(); ++i) message += fmt::format("[{}: {}]", i, source.Files[i]);
    throw Error(message);
}

void AttachStage(GLuint program, GLenum stage, const ShaderSource& source, const Variant& variant) {
    // One source text serves both stages, and `varying` turns into `out` or `in` to match. The
    // #version line has to come first. An unset flag leaves an empty line, so the source starts
    // after the same number of lines in every variant.
    const std::string text = fmt::format(
        "#version 300 es\nprecision highp float;\n{}\n#define SHADOW_TAPS {}\n{}\n{}\n{}",
        stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define varying out" : "#define FRAGMENT\n#define varying in",
        variant.ShadowTaps, variant.IsTextured ? "#define TEXTURED" : "",
        variant.IsPremultiplied ? "#define PREMULTIPLIED" : "", source.Code);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    // Attached before the status is checked: the deletion below then only marks the shader, its
    // status and log stay readable, and a throw leaves nothing to tidy up here.
    glAttachShader(program, shader);
    glDeleteShader(shader);  // Takes effect when the program goes.

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) ThrowLog(glGetShaderInfoLog, shader, source);
}

}  // namespace

Program::Program(const std::shared_ptr<Ledger>& ledger, const ShaderSource& source, const Variant& variant)
    : mProgram(Object::Kind::Program, ledger) {
    const GLuint program = mProgram.Name();
    AttachStage(program, GL_VERTEX_SHADER, source, variant);
    AttachStage(program, GL_FRAGMENT_SHADER, source, variant);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) ThrowLog(glGetProgramInfoLog, program, source);

    Use();
    FindUniforms(source);
}

void Program::FindUniforms(const ShaderSource& source) {
    const GLuint program = mProgram.Name();
    const GLuint viewBlock = glGetUniformBlockIndex(program, "View");
    if (viewBlock != GL_INVALID_INDEX) glUniformBlockBinding(program, viewBlock, ViewBlockBinding);
    // GL ignores a location of -1, so uniforms that the variant does not use need no check, here
    // or in SetObject.
    glUniform1i(glGetUniformLocation(program, "uShadowMap"), ShadowMapUnit);
    mToWorld = glGetUniformLocation(program, "uToWorld");
    mTint = glGetUniformLocation(program, "uTint");

    for (const ShaderProperty& property : source.Properties) {
        const GLint location = glGetUniformLocation(program, property.Name.c_str());
        if (location < 0) continue;
        if (property.IsTexture()) {
            // Units follow the number of samplers found so far: the first gets 2, the next 3. A
            // property skipped above takes up no unit.
            mSamplers.push_back({property.Name, FirstPropertyUnit + static_cast<int>(mSamplers.size())});
            glUniform1i(location, mSamplers.back().Unit);
        } else {
            mUniforms.push_back({property.Name, property.Components, property.Default, location});
        }
    }
}

void Program::Set(Uniform& uniform, const Vec4& value) {
    // `Current` is empty until the first call, and an empty optional equals no value, so the first
    // value is sent even if it is zero. The comparison holds only while every change of the
    // uniform goes through here.
    if (uniform.Current == value) return;
    uniform.Current = value;
    constexpr std::array Setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    // One to four components pick entries 0 to 3; for another count `at` throws instead of reading
    // past the table.
    Setters.at(uniform.Components - 1)(uniform.Location, 1, glm::value_ptr(value));
}

void Program::SetObject(const Mat4& toWorld, const Color& tint) const {
    glUniformMatrix4fv(mToWorld, 1, GL_FALSE, glm::value_ptr(toWorld));
    glUniform4f(mTint, tint.R, tint.G, tint.B, tint.A);
}

}  // namespace Engine::Gl
