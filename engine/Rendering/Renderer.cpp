/*
 * Holds the materials and property values of something drawn and turns them into draw items.
 * Enabling a renderer registers it with the current RenderSystem and disabling takes it out, so
 * only enabled ones are asked to Submit. Submit can then use ItemFor to pair a sub-mesh with its
 * material, pose and properties.
 */
#include "engine/Rendering/Renderer.h"

#include "engine/Rendering/Material.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/Transform.h"

namespace Engine {

void Renderer::SetMaterial(std::shared_ptr<Engine::Material> material) {
    if (mMaterials.empty()) mMaterials.emplace_back();
    mMaterials.front() = std::move(material);
}

// A block set for one material replaces the common one entirely; the two are not merged.
const PropertyBlock& Renderer::Properties(int materialIndex) const {
    for (const auto& [index, properties] : mPropertiesByMaterial) {
        if (index == materialIndex) return properties;
    }
    return mProperties;
}

void Renderer::SetProperties(const PropertyBlock& properties) {
    mProperties = properties;
    // Overwritten, not erased, so that the next write for one material finds its memory.
    for (auto& [index, own] : mPropertiesByMaterial) own = mProperties;
}

void Renderer::SetProperties(const PropertyBlock& properties, int materialIndex) {
    for (auto& [index, own] : mPropertiesByMaterial) {
        if (index != materialIndex) continue;
        own = properties;
        return;
    }
    mPropertiesByMaterial.emplace_back(materialIndex, properties);
}

Bounds Renderer::Bounds() const {
    return LocalBounds().Transformed(GetTransform().LocalToWorld());
}

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("Material", &Renderer::Material, &Renderer::SetMaterial);
    fields.Add("Materials", &Renderer::mMaterials);
    fields.Add("SortingOrder", &Renderer::SortingOrder);
    fields.Add("CastsShadows", &Renderer::CastsShadows);
    fields.Add("ReceivesShadows", &Renderer::ReceivesShadows);
}

void Renderer::OnEnable() {
    RenderSystem::Current().Add(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Current().Remove(*this);
}

// With two materials, sub-mesh 3 gets the material at index 1, but its properties are still looked
// up under 3. The item points into this renderer and the mesh without owning anything, so it must
// be used before they change.
DrawItem Renderer::ItemFor(const Mesh& mesh, int subMesh) const {
    const int last = static_cast<int>(mMaterials.size()) - 1;
    return {.Mesh = &mesh,
            .SubMesh = subMesh,
            .Material = last >= 0 ? mMaterials[Clamp(subMesh, 0, last)].get() : nullptr,
            .ToWorld = GetTransform().LocalToWorld(),
            .Properties = &Properties(subMesh)};
}

}  // namespace Engine
