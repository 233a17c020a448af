/*
 * Registers the game's component types in three groups: the game itself with its level, outfits
 * and effects, the level page with its layers, and the level selector.
 */
#include "ball_game/Components.h"

#include "ball_game/Game/ZepEffects.h"
#include "ball_game/Game/ZepGame.h"
#include "ball_game/Game/ZepOutfit_PlaceHolder.h"
#include "ball_game/Game/ZepShaft.h"
#include "ball_game/UI/LevelPage/ZepLevelFrameLayer.h"
#include "ball_game/UI/LevelPage/ZepLevelGameLayer.h"
#include "ball_game/UI/LevelPage/ZepLevelLayer.h"
#include "ball_game/UI/LevelPage/ZepLevelPage.h"
#include "ball_game/UI/LevelSelectorPage/LevelSelectorLayer.h"
#include "ball_game/UI/LevelSelectorPage/LevelSelectorPage.h"
#include "engine/Scene/Scene.h"

namespace Zep {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    // ZepItem and ZepPlayer are left out because ZepGame creates those objects in code.
    registry.Add<ZepGame, ZepLevel, ZepOutfit_PlaceHolder, ZepOutfitItem, ZepEffects, ZepShaft>();
    registry.Add<ZepLevelPage, ZepLevelLayer, ZepLevelGameLayer, ZepLevelFrameLayer>();
    registry.Add<LevelSelectorPage, LevelSelectorLayer>();
}

}  // namespace Zep
