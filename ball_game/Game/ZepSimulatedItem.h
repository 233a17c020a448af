#pragma once

#include "engine/Core/Color.h"
#include "framework/Common/LoadableComponent.h"

namespace Zep {

class ZepOutfitItem;

/// What the items and the ball have in common: a colour, and a visual below their own object.
class ZepSimulatedItem : public Corvand::Common::LoadableComponent {
public:
    /// Of blocks and harm cells, and of a ball that has no base to aim for. It matches itself like any colour.
    static constexpr int NoColour = -1;

    Engine::Handle<ZepOutfitItem> Outfit;
    bool IsDirty = true;  ///< The visual must be rebuilt.
    int ColourIndex = NoColour;
    Engine::Color Colour = Engine::Color::White();  ///< As the outfit gives it for the index.
};

}  // namespace Zep
