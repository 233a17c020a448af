/*
 * Plays a sound at each contact of an uncrushed block while its sound is on; the first contact
 * with Height() below 0 is the last one heard.
 */
#include "crushing_game/Game/TavCrushItem.h"

#include "crushing_game/Game/TavGame.h"
#include "engine/Scene/Fields.h"

namespace Tav {

void TavCrushItem::OnContact2D(const Engine::Contact2D&) {
    if (mIsCrushed || !mIsHitSound || !Game) return;

    Game->PlayHitSound();
    if (Height() < 0) mIsHitSound = false;
}

void TavCrushItem::Describe(Engine::Fields<TavCrushItem>& fields) {
    fields.Inherit<TavItem>();
    fields.Add("IsFirstToCrush", &TavCrushItem::IsFirstToCrush);
}

}  // namespace Tav
