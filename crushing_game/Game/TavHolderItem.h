#pragma once

#include "crushing_game/Game/TavItem.h"

namespace Tav {

/// A part of a level that cannot be crushed.
class TavHolderItem : public TavItem {};

}  // namespace Tav
