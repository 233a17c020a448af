#pragma once

#include "engine/Core/Maths.h"
#include "engine/Scene/Component.h"

namespace Tav {

/// Lays out its children, the level tiles, in rows from the top left, centred on its own position. Up to
/// `Columns` x `Rows` tiles keep the full `Pitch`; for more, it adds columns or rows and scales itself down, so that
/// the grid stays within the area that those would fill. It lays out when its file is read, as an editor would.
class TileGrid : public Engine::Component {
public:
    Engine::Vec2 Pitch{94, 102};  ///< From one tile's centre to the next, in canvas units.
    int Columns = 5;              ///< The grid that fits at full size.
    int Rows = 6;

    /// Places the children and sets the scale.
    void LayOut();

    static void Describe(Engine::Fields<TileGrid>& fields);

protected:
    void OnBake() override { LayOut(); }
};

}  // namespace Tav
