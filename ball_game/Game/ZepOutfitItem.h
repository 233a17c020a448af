#pragma once

#include "engine/Core/Maths.h"
#include "framework/Common/LoadableComponent.h"

namespace Engine {
class Collider2D;
}

namespace Corvand::Visuals {
class AnySprite;
}

namespace Zep {

/// The visual of an item or of the ball, and the template for one. Empty references are looked for on each copy.
class ZepOutfitItem : public Corvand::Common::LoadableComponent {
public:
    Engine::Handle<Corvand::Visuals::AnySprite> Sprite;
    Engine::Handle<Engine::Collider2D> InteractiveCollider;
    Engine::Vec3 Offset;  ///< On a copy, its template's local position.

    static void Describe(Engine::Fields<ZepOutfitItem>& fields);
};

}  // namespace Zep
