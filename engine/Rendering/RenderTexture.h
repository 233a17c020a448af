#pragma once

#include "engine/Rendering/Texture.h"

namespace Engine {

/// A texture, with a depth buffer, that cameras draw into. RenderSystem::ReadPixels fetches its picture, whose colour
/// is multiplied by its alpha, as see-through things blend in; shaders that show it take that back out.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(WithoutPixels{}, width, height) {}

    static std::shared_ptr<RenderTexture> FindAsset(AssetStore&, const std::string&) { return nullptr; }
    static constexpr std::string_view AssetFolder = "RenderTextures";
    static std::shared_ptr<RenderTexture> FromData(const DataNode& data, const FieldReader& reader);
};

}  // namespace Engine
