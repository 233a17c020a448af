#pragma once

#include "engine/Core/Geometry.h"

namespace Engine {

class QuadBatch;

/// A component that its canvas draws in the object's rectangle.
class Graphic {
public:
    /// The batch is placed at the object and tinted by the groups and controls around it.
    virtual void Paint(QuadBatch& batch, const Rect& rect) const = 0;

protected:
    ~Graphic() = default;
};

}  // namespace Engine
