#pragma once

#include "engine/Rendering/GpuResource.h"
#include "engine/Rendering/ShaderSource.h"
#include "engine/Scene/Asset.h"

namespace Engine {

class AssetStore;

/// How a surface is drawn: the file Shaders/<name>.shader among the assets. It is compiled when first drawn.
class Shader : public Asset, public GpuResource<Shader> {
public:
    explicit Shader(ShaderSource source);

    /// From the current scene's assets. Null when there is none of that name; throws when its file is faulty.
    static std::shared_ptr<Shader> Find(const std::string& name);
    static std::shared_ptr<Shader> FindAsset(AssetStore& assets, const std::string& name);

    const ShaderSource& Source() const { return mSource; }
    /// Null when the shader does not declare it.
    const ShaderProperty* FindProperty(PropertyId name) const;
    bool ReceivesShadows() const { return mReceivesShadows; }

private:
    ShaderSource mSource;
    bool mReceivesShadows;
};

}  // namespace Engine
