#pragma once

#include "engine/Core/Geometry.h"

namespace Engine {

class QuadBatch;

/// A component that is drawn as quads from the Atlas, by a QuadRenderer beside it.
class QuadSource {
public:
    /// Called whenever a camera or the overlay is drawn, so it must not allocate while nothing changes.
    virtual void Paint(QuadBatch& batch) = 0;
    /// Roughly what it covers, in its object's units.
    virtual Rect PaintedRect() const = 0;
    /// Drawn after all cameras, with screen pixels for world units.
    virtual bool IsOverlay() const { return false; }

protected:
    ~QuadSource() = default;
};

}  // namespace Engine
