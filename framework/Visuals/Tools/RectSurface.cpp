/*
 * Transforms all four corners, not just two, since after a rotation any of them may be the
 * outermost.
 */
#include "framework/Visuals/Tools/RectSurface.h"

#include <array>

namespace Corvand::Common {

Engine::Rect RectSurface::WorldRect() const {
    std::array corners{Rect.Min(), Engine::Vec2(Rect.XMax(), Rect.Y), Rect.Max(), Engine::Vec2(Rect.X, Rect.YMax())};
    for (Engine::Vec2& corner : corners) corner = GetTransform().PointToWorld({corner, 0});
    return Engine::Rect::Around(corners);
}

}  // namespace Corvand::Common
