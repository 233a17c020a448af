#include "engine/Physics/Internal/ColliderTree2D.h"

#include <algorithm>

#include "engine/Physics/Internal/Figure.h"
#include "engine/Scene/Transform.h"

namespace Engine {

void ColliderTree2D::Update(Collider2D& collider, std::size_t order) {
    Collider2D::TreeEntry& entry = collider.mTreeEntry;
    entry.Order = order;
    const Transform& transform = collider.GetTransform();
    ColliderShape shape = collider.Shape();
    if (entry.Proxy != Collider2D::TreeEntry::Absent && entry.Revision == transform.Revision() && entry.Shape == shape)
        return;

    // Goes by the transform, like Collider2D::Overlaps.
    const Figure figure(shape, {transform.Position(), transform.Rotation()}, transform.WorldScale());
    entry.Revision = transform.Revision();
    entry.Shape = std::move(shape);
    const std::optional<Figure::Box> bounds = figure.Bounds();
    if (!bounds) return Remove(collider);

    const b2AABB box{{bounds->Lower.x, bounds->Lower.y}, {bounds->Upper.x, bounds->Upper.y}};
    if (entry.Proxy == Collider2D::TreeEntry::Absent) {
        entry.Proxy = mTree.CreateProxy(box, &collider);
    } else {
        mTree.MoveProxy(entry.Proxy, box, {0, 0});
    }
}

void ColliderTree2D::Remove(Collider2D& collider) {
    Collider2D::TreeEntry& entry = collider.mTreeEntry;
    if (entry.Proxy != Collider2D::TreeEntry::Absent) mTree.DestroyProxy(entry.Proxy);
    entry.Proxy = Collider2D::TreeEntry::Absent;
}

void ColliderTree2D::Find(const Vec2& lower, const Vec2& upper, std::vector<Collider2D*>& found) const {
    struct Collector {
        const b2DynamicTree& Tree;
        std::vector<Collider2D*>& Found;

        bool QueryCallback(int proxy) {
            Found.push_back(static_cast<Collider2D*>(Tree.GetUserData(proxy)));
            return true;
        }
    } collector{mTree, found};
    mTree.Query(&collector, b2AABB{{lower.x, lower.y}, {upper.x, upper.y}});
    // The tree's order depends on its history; the colliders' own order does not.
    std::ranges::sort(found, {}, [](const Collider2D* collider) { return collider->mTreeEntry.Order; });
}

}  // namespace Engine
