#pragma once

#include "crushing_game/Game/TavItem.h"

namespace Tav {

/// A goal zone: a target that rests touching its cell's 2D collider is collected.
class TavTargetTriggerItem : public TavItem {};

}  // namespace Tav
