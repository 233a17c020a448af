#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Rendering/DrawList.h"
#include "engine/Rendering/PropertyBlock.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// Base of everything that is drawn. While it runs, every camera whose mask holds its object's layer asks it to Submit.
/// A subclass that overrides OnEnable or OnDisable calls these too.
class Renderer : public Component, public DrawSettings {
public:
    using MaterialList = std::vector<std::shared_ptr<Engine::Material>>;

    /// The first material, or null.
    std::shared_ptr<Engine::Material> Material() const { return mMaterials.empty() ? nullptr : mMaterials.front(); }
    void SetMaterial(std::shared_ptr<Engine::Material> material);
    /// One for each sub-mesh.
    const MaterialList& Materials() const { return mMaterials; }
    void SetMaterials(MaterialList materials) { mMaterials = std::move(materials); }

    /// The values that take precedence over those of one material, for this renderer alone.
    const PropertyBlock& Properties(int materialIndex = 0) const;
    /// Copies the block for all materials, in place of whatever each had.
    void SetProperties(const PropertyBlock& properties);
    /// Copies the block for one material.
    void SetProperties(const PropertyBlock& properties, int materialIndex);

    /// A box in the world around what it draws.
    Engine::Bounds Bounds() const;
    /// The same in the object's own space, which a turned object keeps tight.
    virtual Engine::Bounds LocalBounds() const { return {}; }

    static void Describe(Fields<Renderer>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Adds what is to be drawn. It is called once for each camera, and never when nothing is being drawn (as in most
    /// tests), so it is the place to bring a mesh up to date, but not for anything that the game depends on.
    virtual void Submit(DrawList& list) = 0;
    /// An overlay is drawn once, after all cameras and whatever its layer, with world x and y as screen pixels.
    virtual bool IsOverlay() const { return false; }
    /// A sub-mesh at the object's pose, with the material (the last, when there are too few) and properties for it.
    DrawItem ItemFor(const Mesh& mesh, int subMesh = 0) const;

private:
    friend class RenderSystem;

    MaterialList mMaterials;
    PropertyBlock mProperties;
    std::vector<std::pair<int, PropertyBlock>> mPropertiesByMaterial;
    std::optional<std::size_t> mIndexInSystem;
};

}  // namespace Engine
