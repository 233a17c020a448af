/*
 * Gives the level rules their names for scene files, after the grid settings taken over from
 * ProtoGridMeshDefinition. The header only declares TavItemCrushed and TavCrusher, so their full
 * types are included here for the two handles.
 */
#include "crushing_game/Game/TavDefinition.h"

#include "crushing_game/Game/TavCrusher.h"
#include "crushing_game/Game/TavItemCrushed.h"
#include "engine/Scene/Fields.h"

namespace Tav {

void TavDefinition::Describe(Engine::Fields<TavDefinition>& fields) {
    fields.Inherit<ProtoGridMeshDefinition>();
    fields.Add("ScoreForCrushing", &TavDefinition::ScoreForCrushing);
    fields.Add("ScoreForCrushingBySize", &TavDefinition::ScoreForCrushingBySize);
    fields.Add("ScoreForFastCrushingTime", &TavDefinition::ScoreForFastCrushingTime);
    fields.Add("ScoreForFastCrushingMultiplier", &TavDefinition::ScoreForFastCrushingMultiplier);
    fields.Add("ScoreForTargets", &TavDefinition::ScoreForTargets);
    fields.Add("ScoreForAllTargets", &TavDefinition::ScoreForAllTargets);
    fields.Add("ItemCrushedSource", &TavDefinition::ItemCrushedSource);
    fields.Add("ItemCrushedPartDisappearTimeRange", &TavDefinition::ItemCrushedPartDisappearTimeRange);
    fields.Add("ItemCrushedPartDisappearYLimit", &TavDefinition::ItemCrushedPartDisappearYLimit);
    // Without a source, TavGame neither refills the stock nor moves balls.
    fields.Add("CrusherSource", &TavDefinition::CrusherSource);
    fields.Add("CrusherStockNumber", &TavDefinition::CrusherStockNumber);
    // TavGame starts its stock timer at this value times CrusherStockNumber + 1, which is 2
    // seconds with the defaults.
    fields.Add("CrusherRefillTime", &TavDefinition::CrusherRefillTime);
    fields.Add("TargetSlowDownTimeRatio", &TavDefinition::TargetSlowDownTimeRatio);
    fields.Add("TargetInvalidYLimit", &TavDefinition::TargetInvalidYLimit);
}

}  // namespace Tav
