/*
 * Lists the level's fields by name, after the inherited ones, so that the engine can reach them by
 * those names.
 */
#include "ball_game/Game/ZepLevel.h"

#include "engine/Scene/Scene.h"

namespace Zep {

void ZepLevel::Describe(Engine::Fields<ZepLevel>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("ColourNumber", &ZepLevel::ColourNumber);
    fields.Add("GridSize", &ZepLevel::GridSize);
    fields.Add("ItemSizes", &ZepLevel::ItemSizes);
    fields.Add("Map", &ZepLevel::Map);
}

}  // namespace Zep
