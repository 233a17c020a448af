/*
 * Finds shaders among the scene's assets, has their text parsed and answers questions about the
 * result. What FindAsset loads is also put in a list shared through the scene.
 */
#include "engine/Rendering/Shader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Scene/Scene.h"

namespace Engine {
namespace {

/// Compiling takes many frames' time, so a shader is kept even while nothing uses it.
struct KeptShaders {
    std::vector<std::shared_ptr<Shader>> All;
};

}  // namespace

// The text is searched as a whole, so even a comment that mentions the word counts. mSource must
// stay declared before mReceivesShadows, which is worked out from it.
Shader::Shader(ShaderSource source)
    : mSource(std::move(source)), mReceivesShadows(mSource.Code.find("SHADOW_TAPS") != std::string::npos) {}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    return Scene::Current().Assets().Find<Shader>(name);
}

std::shared_ptr<Shader> Shader::FindAsset(AssetStore& assets, const std::string& name) {
    const std::string folder = "Shaders/", file = name + ".shader";
    if (!assets.HasFile(folder + file)) return nullptr;
    // Only a missing main file gives null; a missing include throws, and the parser adds the place
    // that named it.
    const auto read = [&](const std::string& included) {
        std::optional<std::string> text = assets.FindFile(folder + included);
        if (!text) throw Error(fmt::format("there is no file {}{}", folder, included));
        return std::move(*text);
    };
    auto shader = std::make_shared<Shader>(ShaderSource::Parse(file, read));
    Scene::Current().Shared<KeptShaders>().All.push_back(shader);
    return shader;
}

const ShaderProperty* Shader::FindProperty(PropertyId name) const {
    const auto found = std::ranges::find_if(
        mSource.Properties, [name](const ShaderProperty& property) { return PropertyId(property.Name) == name; });
    return found != mSource.Properties.end() ? &*found : nullptr;
}

}  // namespace Engine
