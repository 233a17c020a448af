#pragma once

#include "engine/Rendering/Shader.h"

namespace Engine {

class DataNode;
struct FieldReader;

/// A shader with values for its properties. Changing it changes everything that shares it; copy it, or give a renderer
/// a PropertyBlock, to change one thing alone.
class Material : public Asset {
public:
    /// What is not set here has the shader's default. They are kept when the shader changes.
    PropertyBlock Properties;

    Material() = default;
    explicit Material(std::shared_ptr<Engine::Shader> shader) : mShader(std::move(shader)) {}

    /// Nothing is drawn without one.
    const std::shared_ptr<Engine::Shader>& Shader() const { return mShader; }
    void SetShader(std::shared_ptr<Engine::Shader> shader) { mShader = std::move(shader); }

    /// See RenderQueue. The shader's unless it has been set.
    int Queue() const { return mQueue.value_or(mShader ? mShader->Source().Queue : RenderQueue::Opaque); }

    void SetFloat(PropertyId name, float value) { Properties.SetFloat(name, value); }
    void SetColor(PropertyId name, const Color& value) { Properties.SetColor(name, value); }
    /// The material's value, else the shader's default, else zero.
    Vec4 GetVector(PropertyId name) const;
    float GetFloat(PropertyId name) const { return GetVector(name).x; }
    Color GetColor(PropertyId name) const { return Color::FromVec4(GetVector(name)); }
    std::shared_ptr<Texture> MainTexture() const { return Properties.GetTexture(MainTextureProperty); }

    /// Unless the data has a material of that name, a shader's name gives a material with that shader's defaults.
    static std::shared_ptr<Material> FindAsset(AssetStore& assets, const std::string& name);
    static constexpr std::string_view AssetFolder = "Materials";
    static std::shared_ptr<Material> FromData(const DataNode& data, const FieldReader& reader);

private:
    std::shared_ptr<Engine::Shader> mShader;
    std::optional<int> mQueue;
};

}  // namespace Engine
