#pragma once

#include <string>

#include "engine/Scene/Fields.h"
#include "framework/Common/LoadableComponent.h"

namespace Corvand::Common {

/// A named rectangle in its object's local plane.
class RectSurface : public LoadableComponent {
public:
    std::string RectName;
    Engine::Rect Rect;

    Engine::Vec3 LocalMin() const { return {Rect.Min(), 0}; }
    Engine::Vec3 LocalMax() const { return {Rect.Max(), 0}; }
    Engine::Vec3 WorldMin() const { return GetTransform().PointToWorld(LocalMin()); }
    Engine::Vec3 WorldMax() const { return GetTransform().PointToWorld(LocalMax()); }
    /// The smallest rectangle along the world's axes that holds the four corners, so that it has the surface's place
    /// and a size of at least 0 however the object is turned, mirrored or scaled. Depth is left out.
    Engine::Rect WorldRect() const;

    static void Describe(Engine::Fields<RectSurface>& fields) {
        fields.Inherit<LoadableComponent>();
        fields.Add("RectName", &RectSurface::RectName);
        fields.Add("Rect", &RectSurface::Rect);
    }
};

}  // namespace Corvand::Common
