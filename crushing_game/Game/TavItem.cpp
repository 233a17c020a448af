/*
 * Reaches a level object's 2D physics through its cell, so an item without a linked mesh has
 * neither body nor collider; the height comes from the item's own transform.
 */
#include "crushing_game/Game/TavItem.h"

#include "engine/Physics/Physics2D.h"
#include "engine/Scene/Scene.h"

namespace Tav {

Engine::Body2D* TavItem::Body() const {
    return Mesh ? Mesh->PhysicsBody2D.Get() : nullptr;
}

Engine::Collider2D* TavItem::Collider() const {
    return Mesh ? Mesh->PhysicsCollider2D.Get() : nullptr;
}

float TavItem::Height() const {
    return GetTransform().Position().y;
}

void TavItem::Describe(Engine::Fields<TavItem>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("Mesh", &TavItem::Mesh);
}

}  // namespace Tav
