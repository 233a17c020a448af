#pragma once

#include "engine/Physics/Physics3D.h"
#include "framework/Common/LoadableComponent.h"

namespace Tav {

class TavGame;

/// One piece of a crushed block.
class TavItemCrushedPiece : public Corvand::Common::LoadableComponent {
public:
    Engine::Handle<TavGame> Game;
    Engine::Handle<Engine::Body3D> Body;
    float DisappearTimer = 0;  ///< Seconds left; it runs only while the piece is at rest.

protected:
    void OnContact3D(const Engine::Contact3D& contact) override;
};

}  // namespace Tav
