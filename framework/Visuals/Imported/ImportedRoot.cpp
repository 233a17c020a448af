#include "framework/Visuals/Imported/ImportedRoot.h"

#include <utility>

#include "engine/Rendering/Material.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Fields.h"
#include "framework/Common/Toolkit/Creation.h"
#include "framework/Visuals/Imported/ImportedSprite.h"

namespace Corvand::Visuals {

namespace Toolkit = Common::Toolkit;

void ImportedRoot::RebuildSprites() {
    mAreSpritesCreated = false;
    CreateImportedSprites();
}

void ImportedRoot::CreateImportedSprites() {
    if (std::exchange(mAreSpritesCreated, true)) return;
    FindOrCreateJunkLayer();
    FlattenChildren(GetTransform());
}

void ImportedRoot::Describe(Engine::Fields<ImportedRoot>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("DefaultMaterial", &ImportedRoot::DefaultMaterial);
    fields.Add("BillboardingOrderStep", &ImportedRoot::BillboardingOrderStep);
    fields.Add("CameraObject", &ImportedRoot::CameraObject);
    fields.Add("IsBillboarding", &ImportedRoot::IsBillboarding);
    fields.Add("IsBillboardingAs2D", &ImportedRoot::IsBillboardingAs2D);
    fields.Add("Offset", &ImportedRoot::Offset);
}

void ImportedRoot::OnComponentIsLoading() {
    LoadableComponent::OnComponentIsLoading();
    RebuildSprites();
}

void ImportedRoot::FindOrCreateJunkLayer() {
    mJunkLayer = Toolkit::FindChild(this, junkLayerName);
    if (mJunkLayer) return;
    mJunkLayer = Toolkit::CreateObject(std::string(junkLayerName), this);
    mJunkLayer->SetActive(false);
}

void ImportedRoot::Flatten(Engine::SceneObject& object) {
    if (&object == mJunkLayer.Get()) return;
    if (auto* sprite = LoadComponent<ImportedSprite>(object)) {
        if (DefaultMaterial) sprite->SetMaterial(DefaultMaterial);
        return;
    }

    ImportedCommands::ProcessCommands(&object);
    if (!object.IsActiveSelf()) return;
    if (auto* renderer = object.GetComponent<Engine::SpriteRenderer>()) return AdoptLayer(*renderer);
    FlattenChildren(object.GetTransform());
    Toolkit::SetParent(object, mJunkLayer, true);
}

void ImportedRoot::FlattenChildren(const Engine::Transform& parent) {
    for (Engine::Transform* child : parent.Children().Snapshot()) Flatten(child->GetObject());
}

void ImportedRoot::AdoptLayer(Engine::SpriteRenderer& renderer) {
    Toolkit::SetParent(renderer, this, true);
    // A new sprite is white, and would paint over the tint and opacity that the layer was drawn with.
    const Engine::Color tint = renderer.Color;
    auto& sprite = renderer.GetObject().AddComponent<ImportedSprite>();
    sprite.SetColor(tint);
    if (DefaultMaterial) sprite.SetMaterial(DefaultMaterial);
    sprite.RefreshOnLateUpdate();
}

}  // namespace Corvand::Visuals
