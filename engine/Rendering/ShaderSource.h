#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Core/EnumNames.h"
#include "engine/Rendering/PropertyBlock.h"

namespace Engine {

/// Lower queues are drawn first. From Transparent on, things are drawn from back to front and cast no shadow.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int Transparent = 3000;
}  // namespace RenderQueue

enum class BlendFactor {
    Zero,
    One,
    SrcAlpha,
    OneMinusSrcAlpha,
    SrcColor,
    OneMinusSrcColor,
    DstColor,
    OneMinusDstColor
};
constexpr auto NamesOf(BlendFactor) {
    return std::array{
        "Zero", "One", "SrcAlpha", "OneMinusSrcAlpha", "SrcColor", "OneMinusSrcColor", "DstColor", "OneMinusDstColor"};
}

enum class DepthMode { Off, Test, Write };
constexpr auto NamesOf(DepthMode) {
    return std::array{"Off", "Test", "Write"};
}

enum class CullMode { Off, Back, Front };
constexpr auto NamesOf(CullMode) {
    return std::array{"Off", "Back", "Front"};
}

struct RenderState {
    BlendFactor Source = BlendFactor::One;
    BlendFactor Destination = BlendFactor::Zero;
    DepthMode Depth = DepthMode::Write;
    CullMode Cull = CullMode::Back;

    bool operator==(const RenderState&) const = default;
};

/// A uniform whose name begins with '_': materials and property blocks set it.
struct ShaderProperty {
    std::string Name;
    int Components = 0;  ///< 1 to 4 floats; 0 for a texture, whose default is white.
    Vec4 Default;

    bool IsTexture() const { return Components == 0; }
};

/// A shader file with its includes resolved and its declarations read. docs/rendering.md describes the format.
struct ShaderSource {
    std::string Code;                ///< GLSL for both stages, without a version line.
    std::vector<std::string> Files;  ///< By the numbers that the code's #line directives give them.
    RenderState State;
    int Queue = RenderQueue::Opaque;
    std::vector<ShaderProperty> Properties;

    /// `read` gives the text of a file by its name, or throws. Throws "file:line: what is wrong".
    static ShaderSource Parse(const std::string& file, const std::function<std::string(const std::string&)>& read);
};

}  // namespace Engine
