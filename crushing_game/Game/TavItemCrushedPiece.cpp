/*
 * Turns a piece's 3D contacts into hit sounds, provided that the piece has a game.
 */
#include "crushing_game/Game/TavItemCrushedPiece.h"

#include "crushing_game/Game/TavGame.h"

namespace Tav {

void TavItemCrushedPiece::OnContact3D(const Engine::Contact3D&) {
    if (Game) Game->PlayHitSound();
}

}  // namespace Tav
