#pragma once

#include "crushing_game/Common/ProtoGridMeshDefinition.h"

namespace Tav {

class TavCrusher;
class TavItemCrushed;

/// A level's rules, on top of its grid. Taps are cast into the grid's InteractionLayer.
class TavDefinition : public Corvand::Common::ProtoGridMeshDefinition {
public:
    float ScoreForCrushing = 10;
    float ScoreForCrushingBySize = 0.5f;           ///< For each grid square of the block.
    float ScoreForFastCrushingTime = 0.75f;        ///< Seconds within which a crush counts as following the last.
    float ScoreForFastCrushingMultiplier = 1.25f;  ///< Compounds over a run of fast crushes.
    float ScoreForTargets = 100;
    float ScoreForAllTargets = 1000;

    Engine::Handle<TavItemCrushed> ItemCrushedSource;
    Engine::Vec2 ItemCrushedPartDisappearTimeRange{1};  ///< Seconds at rest before a piece goes.
    float ItemCrushedPartDisappearYLimit = -5;          ///< A piece below this height goes at once.

    Engine::Handle<TavCrusher> CrusherSource;
    int CrusherStockNumber = 3;
    float CrusherRefillTime = 0.5f;  ///< Seconds for each ball.

    float TargetSlowDownTimeRatio = 1.5f;  ///< The rate, per second, at which targets lose sideways speed.
    float TargetInvalidYLimit = -5;        ///< Only while TavGame::IsDoverIrar2 is off.

    static void Describe(Engine::Fields<TavDefinition>& fields);
};

}  // namespace Tav
