/*
 * While the witness lives, a listed target that is doomed was removed on its own, so the effect
 * plays where it stood. Once the witness is doomed or gone, the whole level went: nothing plays,
 * and the lists are filled again from Game.
 */
#include "crushing_game/Dressing/TargetBurst.h"

#include "crushing_game/Game/TavTargetTriggerItem.h"
#include "engine/Scene/Scene.h"

namespace Tav {

using namespace Engine;

void TargetBurst::OnAfterUpdate() {
    if (!Game || !Effect) return;

    if (mLevelWitness && !mLevelWitness->GetObject().IsDoomed()) {
        for (const TavTargetItem* target : mTargets) {
            if (!target || !target->GetObject().IsDoomed()) continue;
            Effect->GetTransform().SetPosition(target->GetTransform().Position());
            Effect->Play();
        }
        return;
    }

    // Until a TavTargetTriggerItem turns up, this runs every frame.
    Effect->Clear();
    mTargets.clear();
    for (TavItem* item : Game->Items()) {
        if (auto* target = ComponentCast<TavTargetItem>(item)) mTargets.emplace_back(target);
        if (ComponentCast<TavTargetTriggerItem>(item)) mLevelWitness = item;
    }
}

void TargetBurst::Describe(Fields<TargetBurst>& fields) {
    fields.Add("Game", &TargetBurst::Game);
    fields.Add("Effect", &TargetBurst::Effect);
}

}  // namespace Tav
