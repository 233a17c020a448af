/*
 * Sounds a target's 2D contacts only while it is in the InGame state with its hit sound on.
 */
#include "crushing_game/Game/TavTargetItem.h"

#include "crushing_game/Game/TavGame.h"

namespace Tav {

void TavTargetItem::OnContact2D(const Engine::Contact2D&) {
    if (Action == Actions::InGame && mIsHitSound && Game) Game->PlayHitSound();
}

}  // namespace Tav
