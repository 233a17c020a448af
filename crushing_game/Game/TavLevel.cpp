/*
 * Lists by name the fields that describe a level, after those inherited from the loadable base. A
 * field added to the class needs its own entry here to be part of that list.
 */
#include "crushing_game/Game/TavLevel.h"

#include "engine/Scene/Fields.h"

namespace Tav {

void TavLevel::Describe(Engine::Fields<TavLevel>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("Definition", &TavLevel::Definition);
    fields.Add("Sources", &TavLevel::Sources);
    fields.Add("CameraPos", &TavLevel::CameraPos);
    fields.Add("CameraBeginIsSet", &TavLevel::CameraBeginIsSet);
    fields.Add("CameraBeginPos", &TavLevel::CameraBeginPos);
    fields.Add("CameraBeginRotation", &TavLevel::CameraBeginRotation);
    fields.Add("CameraBeginPlayTime", &TavLevel::CameraBeginPlayTime);
}

}  // namespace Tav
