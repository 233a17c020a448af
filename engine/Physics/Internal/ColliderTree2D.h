#pragma once

#include <vector>

#include <box2d/b2_dynamic_tree.h>

#include "engine/Physics/Collider2D.h"

namespace Engine {

/// The running 2D colliders in the library's bounding-box tree, the one that its world searches, so that finding
/// what lies around a point costs about as much as what is there rather than as much as there are colliders.
/// The library's world itself would keep every new or moved box for a pair search in its next step, and this one
/// never steps.
class ColliderTree2D {
public:
    /// Brings the collider's box up to date with its pose and shape. `order` is its place among the running ones.
    void Update(Collider2D& collider, std::size_t order);
    void Remove(Collider2D& collider);
    /// The colliders whose boxes meet the rectangle, in their order.
    void Find(const Vec2& lower, const Vec2& upper, std::vector<Collider2D*>& found) const;

private:
    b2DynamicTree mTree;
};

}  // namespace Engine
