/*
 * Names the visual's fields for the engine. Offset is among them, though ZepOutfit::OnLoadingItem
 * overwrites it on the copies that it makes.
 */
#include "ball_game/Game/ZepOutfitItem.h"

#include "engine/Physics/Collider2D.h"
#include "engine/Scene/Scene.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Zep {

void ZepOutfitItem::Describe(Engine::Fields<ZepOutfitItem>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("Sprite", &ZepOutfitItem::Sprite);
    fields.Add("InteractiveCollider", &ZepOutfitItem::InteractiveCollider);
    fields.Add("Offset", &ZepOutfitItem::Offset);
}

}  // namespace Zep
