#pragma once

#include "crushing_game/Common/ProtoGridMesh.h"

namespace Tav {

class TavGame;

/// Base of every level object that takes part in the game.
class TavItem : public Corvand::Common::LoadableComponent {
public:
    Engine::Handle<TavGame> Game;
    bool IsDirty = true;                                  ///< The cell is refreshed at the next pass.
    Engine::Handle<Corvand::Common::ProtoGridMesh> Mesh;  ///< The cell on the same object.

    /// The cell's; null without one.
    Engine::Body2D* Body() const;
    Engine::Collider2D* Collider() const;
    float Height() const;

    static void Describe(Engine::Fields<TavItem>& fields);

protected:
    TavItem() = default;
};

}  // namespace Tav
