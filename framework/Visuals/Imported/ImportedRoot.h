#pragma once

#include <memory>
#include <string_view>

#include "framework/Common/LoadableComponent.h"

namespace Engine {
class Material;
class SpriteRenderer;
}  // namespace Engine

namespace Corvand::Visuals {

/// The top of a layer hierarchy from a drawing tool. At loading it makes every active layer (an object with a sprite
/// renderer) its direct child and an ImportedSprite, and parks the groups in a hidden child. Commands in the names are
/// read, for other code to act on.
class ImportedRoot : public Common::LoadableComponent {
public:
    static constexpr std::string_view junkLayerName = "_junk";

    std::shared_ptr<Engine::Material> DefaultMaterial;  ///< When set, every layer gets it.

    // Settings that scenes may carry; they have no effect.
    float BillboardingOrderStep = 1;
    Engine::Handle<Engine::SceneObject> CameraObject;
    bool IsBillboarding = false;
    bool IsBillboardingAs2D = false;
    Engine::Vec3 Offset;

    /// Flattens again, for layers that were added or switched on since.
    void RebuildSprites();
    /// Flattens, unless that has happened.
    void CreateImportedSprites();

    static void Describe(Engine::Fields<ImportedRoot>& fields);

protected:
    void OnComponentIsLoading() override;

private:
    void FindOrCreateJunkLayer();
    void Flatten(Engine::SceneObject& object);
    void FlattenChildren(const Engine::Transform& parent);
    void AdoptLayer(Engine::SpriteRenderer& renderer);

    Engine::Handle<Engine::SceneObject> mJunkLayer;
    bool mAreSpritesCreated = false;
};

}  // namespace Corvand::Visuals
