#pragma once

#include "framework/Visuals/Sprites/AnySprite.h"

namespace Corvand::Visuals {

/// A sprite with nothing added. Without a renderer it serves to fade the sprites below it together.
class PureSprite : public AnySprite {};

}  // namespace Corvand::Visuals
