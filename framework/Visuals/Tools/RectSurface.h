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
    /// From WorldMin to WorldMax, so a mirrored or turned object can give a negative size.
    Engine::Rect WorldRect() const { return Engine::Rect::FromMinMax(WorldMin(), WorldMax()); }

    static void Describe(Engine::Fields<RectSurface>& fields) {
        fields.Inherit<LoadableComponent>();
        fields.Add("RectName", &RectSurface::RectName);
        fields.Add("Rect", &RectSurface::Rect);
    }
};

}  // namespace Corvand::Common
