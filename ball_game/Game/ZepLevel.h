#pragma once

#include <memory>

#include "engine/Core/Maths.h"
#include "engine/Scene/ByteAsset.h"
#include "framework/Common/LoadableComponent.h"

namespace Zep {

/// What the game builds a level from.
class ZepLevel : public Corvand::Common::LoadableComponent {
public:
    int ColourNumber = 0;                    ///< Higher digits of the map wrap around. At 0 the level does not load.
    Engine::Vec2i GridSize{1};               ///< The least playing area, in cells; a larger map enlarges it.
    Engine::Vec2i ItemSizes{1};              ///< Not read.
    std::shared_ptr<Engine::ByteAsset> Map;  ///< See ParseMap.

    static void Describe(Engine::Fields<ZepLevel>& fields);
};

}  // namespace Zep
