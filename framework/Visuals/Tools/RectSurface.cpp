#include "framework/Visuals/Tools/RectSurface.h"

namespace Corvand::Common {

Engine::Rect RectSurface::WorldRect() const {
    Engine::Vec2 min(WorldMin());
    Engine::Vec2 max = min;
    for (const Engine::Vec2& corner :
         {Rect.Min(), Engine::Vec2(Rect.XMax(), Rect.Y), Rect.Max(), Engine::Vec2(Rect.X, Rect.YMax())}) {
        const Engine::Vec2 world(GetTransform().PointToWorld({corner, 0}));
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    return Engine::Rect::FromMinMax(min, max);
}

}  // namespace Corvand::Common
