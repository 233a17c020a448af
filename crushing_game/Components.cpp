/*
 * Tells the component registry about the component classes that scene files may name. Control runs
 * once through a flat sequence: the framework's own registration first, then the game's classes in
 * groups for the grid, the rules and items, the dressing and the pages. The registry is the only
 * state touched, and it belongs to the caller.
 */
#include "crushing_game/Components.h"

#include "crushing_game/Common/Cube.h"
#include "crushing_game/Common/FogSimulator.h"
#include "crushing_game/Common/MeshDestroyer.h"
#include "crushing_game/Common/ProtoGridMesh.h"
#include "crushing_game/Dressing/Palette.h"
#include "crushing_game/Dressing/ShardFloor.h"
#include "crushing_game/Dressing/ShardMotion.h"
#include "crushing_game/Dressing/SpikeBed.h"
#include "crushing_game/Dressing/TargetBurst.h"
#include "crushing_game/Dressing/TargetFace.h"
#include "crushing_game/Dressing/ViewFrame.h"
#include "crushing_game/Game/TavCrushItem.h"
#include "crushing_game/Game/TavCrusher.h"
#include "crushing_game/Game/TavDefinition.h"
#include "crushing_game/Game/TavGame.h"
#include "crushing_game/Game/TavGlobals.h"
#include "crushing_game/Game/TavHolderItem.h"
#include "crushing_game/Game/TavItemCrushed.h"
#include "crushing_game/Game/TavLevel.h"
#include "crushing_game/Game/TavTargetItem.h"
#include "crushing_game/Game/TavTargetTriggerItem.h"
#include "crushing_game/UI/ConsentPage/TavConsentInfoLayer.h"
#include "crushing_game/UI/ConsentPage/TavConsentLayer.h"
#include "crushing_game/UI/ConsentPage/TavConsentPage.h"
#include "crushing_game/UI/ConsentPage/TavConsentServicesLayer.h"
#include "crushing_game/UI/LevelPage/TavInterFaderLayer.h"
#include "crushing_game/UI/LevelPage/TavLevelFrameLayer.h"
#include "crushing_game/UI/LevelPage/TavLevelGameLayer.h"
#include "crushing_game/UI/LevelPage/TavLevelLayer.h"
#include "crushing_game/UI/LevelPage/TavLevelMenuLayer.h"
#include "crushing_game/UI/LevelPage/TavLevelPage.h"
#include "crushing_game/UI/LevelSelectorPage/TavLevelSelectorLayer.h"
#include "crushing_game/UI/LevelSelectorPage/TavLevelSelectorPage.h"
#include "crushing_game/UI/LevelSelectorPage/TileGrid.h"
#include "crushing_game/UI/LoadingPage/TavLoadingLayer.h"
#include "crushing_game/UI/LoadingPage/TavLoadingPage.h"
#include "crushing_game/UI/LocalAdvertCard.h"
#include "crushing_game/UI/TavCommonLayer.h"
#include "crushing_game/UI/TavFaderLayer.h"
#include "crushing_game/UI/TopBandHelper.h"
#include "engine/Scene/ComponentRegistry.h"
#include "framework/Components.h"

namespace Tav {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    using namespace Corvand::Common;

    // The Corvand:: prefix matters: inside this function the bare name finds
    // Tav::RegisterComponents itself, and the call would recurse without end.
    Corvand::RegisterComponents(registry);
    // ProtoGridMesh and ProtoGridMeshDefinition live in Corvand::Common, which the using directive
    // opens for this function alone.
    registry.Add<Cube, FogSimulator, MeshDestroyer, ProtoGridMesh, ProtoGridMeshDefinition>();
    // TavDefinition is listed beside its base ProtoGridMeshDefinition, as each can be used as a
    // component in its own right.
    registry.Add<TavGlobals, TavGame, TavLevel, TavDefinition, TavCrusher, TavItemCrushed>();
    // TavItem has no entry; TavCrushItem takes over its fields through Inherit in its own
    // Describe.
    registry.Add<TavCrushItem, TavHolderItem, TavTargetItem, TavTargetTriggerItem>();
    registry.Add<Palette, ShardFloor, ShardMotion, SpikeBed, TargetBurst, TargetFace, ViewFrame>();

    registry.Add<TavLoadingPage, TavLoadingLayer, TavLevelSelectorPage, TavLevelSelectorLayer, TileGrid>();
    registry.Add<TavConsentPage, TavConsentLayer, TavConsentInfoLayer, TavConsentServicesLayer>();
    registry.Add<TavLevelPage, TavLevelLayer, TavLevelGameLayer, TavLevelFrameLayer, TavLevelMenuLayer>();
    // A new component that scene files are to name needs its include above and an entry in one of
    // these lists.
    registry.Add<TavFaderLayer, TavInterFaderLayer, Cm::TavCommonLayer, LocalAdvertCard, TopBandHelper>();
}

}  // namespace Tav
