/*
 * Builds materials from data and looks up their values. FromData settles the shader first, because
 * ReadProperty checks each remaining key against the properties that the shader declares. Values
 * go into the material's own PropertyBlock, and GetVector falls back to the shader for what is
 * absent there.
 */
#include "engine/Rendering/Material.h"

#include <fmt/format.h>

#include "engine/Rendering/OptionalKey.h"
#include "engine/Rendering/Texture.h"

namespace Engine {
namespace {

Vec4 ReadVector(const DataNode& node, int components, const FieldReader& reader) {
    const bool isColor = node.IsScalar() ? node.AsText().starts_with('#') : node.IsList() && node.AsList().size() == 3;
    if (components >= 3 && isColor) return ReadValue<Color>(node, reader).ToVec4();
    switch (components) {
        case 1: return {node.AsFloat(), 0, 0, 0};
        case 2: return {ReadValue<Vec2>(node, reader), 0, 0};
        case 3: return {ReadValue<Vec3>(node, reader), 1};
        default: return ReadValue<Vec4>(node, reader);
    }
}

// The material must have its shader by now; it is dereferenced unchecked.
void ReadProperty(const DataNode& node, Material& material, const FieldReader& reader) {
    const Shader& shader = *material.Shader();
    const ShaderProperty* property = shader.FindProperty(node.Key());
    if (!property) {
        std::string names;
        for (const ShaderProperty& known : shader.Source().Properties) names += ", " + known.Name;
        node.Fail(fmt::format("a material with the shader '{}' has no '{}'; it has From, Shader, Queue{}",
                              shader.Name(), node.Key(), names));
    }
    if (property->IsTexture()) {
        material.Properties.SetTexture(node.Key(), ReadValue<std::shared_ptr<Texture>>(node, reader));
    } else {
        material.Properties.SetVector(node.Key(), ReadVector(node, property->Components, reader));
    }
}

}  // namespace

Vec4 Material::GetVector(PropertyId name) const {
    if (const std::optional<Vec4> own = Properties.GetVector(name)) return *own;
    const ShaderProperty* declared = mShader ? mShader->FindProperty(name) : nullptr;
    return declared ? declared->Default : Vec4();
}

std::shared_ptr<Material> Material::FindAsset(AssetStore& assets, const std::string& name) {
    // Null leaves the name to the material in the data, which thus wins over a shader of the same
    // name.
    if (assets.FindData(fmt::format("{}/{}", AssetFolder, name))) return nullptr;
    std::shared_ptr<Engine::Shader> shader = assets.Find<Engine::Shader>(name);
    return shader ? std::make_shared<Material>(std::move(shader)) : nullptr;
}

std::shared_ptr<Material> Material::FromData(const DataNode& data, const FieldReader& reader) {
    const auto base = ReadOr(data, "From", std::shared_ptr<Material>(), reader);
    // Works on a copy, so the base and its users do not change. The copied name is cleared, as it
    // belongs to the base.
    auto material = std::make_shared<Material>(base ? *base : Material());
    material->SetName({});
    material->mShader = ReadOr(data, "Shader", material->mShader, reader);
    if (!material->mShader) material->mShader = reader.Assets().Get<Engine::Shader>("Lit");
    // With no Queue here or in the base this stays empty, and Queue() follows the shader.
    material->mQueue = ReadOr(data, "Queue", material->mQueue, reader);

    for (const DataNode& node : data.AsMap()) {
        const std::string& key = node.Key();
        if (key != "From" && key != "Shader" && key != "Queue") ReadProperty(node, *material, reader);
    }
    return material;
}

}  // namespace Engine
