/*
 * Names the destroyer as a field of the crushed copy, after the fields of the loadable base.
 */
#include "crushing_game/Game/TavItemCrushed.h"

#include "engine/Scene/Fields.h"

namespace Tav {

void TavItemCrushed::Describe(Engine::Fields<TavItemCrushed>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("MeshDestroyer", &TavItemCrushed::MeshDestroyer);
}

}  // namespace Tav
