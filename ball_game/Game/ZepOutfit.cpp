/*
 * Holds the part of an outfit that does not depend on its look: turning a template into a loaded,
 * placed copy. Derived outfits extend OnLoadingItem and supply the offset that it adds.
 */
#include "ball_game/Game/ZepOutfit.h"

#include "engine/Physics/Collider2D.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Creation.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Zep {

void ZepOutfit::Describe(Engine::Fields<ZepOutfit>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("ItemsT", &ZepOutfit::ItemsT);
    fields.Add("DefaultStepTime", &ZepOutfit::DefaultStepTime);
}

ZepOutfitItem* ZepOutfit::OnLoadingItem(const ZepOutfitItem* source, Engine::Transform* parentT) {
    if (!source) return nullptr;
    ZepOutfitItem* copy = Corvand::Common::Toolkit::InstantiateAndLoad(
        source, parentT ? parentT : ItemsT.Get(), /*isKeepingWorldPos=*/false, /*isKeepingName=*/true);
    copy->Sprite = copy->LoadComponent(copy->Sprite);
    if (!copy->InteractiveCollider) copy->InteractiveCollider = copy->GetObject().GetComponent<Engine::Collider2D>();

    const Engine::Transform& pose = source->GetTransform();
    // Offset keeps the template's position without the outfit's share. A template at (0, 1, 0) and
    // an outfit offset of (2, 0, 0) put the copy at (2, 1, 0), with Offset still (0, 1, 0).
    copy->Offset = pose.LocalPosition();
    copy->GetTransform().SetLocalPosition(copy->Offset + GetOffset());
    copy->GetTransform().SetLocalRotation(pose.LocalRotation());
    copy->GetTransform().SetLocalScale(pose.LocalScale());
    return copy;
}

}  // namespace Zep
