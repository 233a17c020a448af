#pragma once

#include <vector>

#include "crushing_game/Common/MeshDestroyer.h"
#include "crushing_game/Game/TavItemCrushedPiece.h"

namespace Tav {

/// The broken copy of a block. Its destroyer must deactivate its source, not destroy it: that source is the copy.
class TavItemCrushed : public Corvand::Common::LoadableComponent {
public:
    Engine::Handle<Corvand::Common::MeshDestroyer> MeshDestroyer;
    std::vector<Engine::Handle<TavItemCrushedPiece>> Pieces;

    static void Describe(Engine::Fields<TavItemCrushed>& fields);
};

}  // namespace Tav
