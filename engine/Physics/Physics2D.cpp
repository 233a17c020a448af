#include "engine/Physics/Physics2D.h"

#include "engine/Scene/SceneObject.h"

namespace Engine {

std::vector<Collider2D*> Physics2D::OverlapCircle(const Vec2& center, float radius, LayerMask layers) const {
    std::vector<Collider2D*> found;
    for (Collider* candidate : Colliders()) {
        auto& collider = static_cast<Collider2D&>(*candidate);
        if (layers.Contains(collider.GetObject().Layer()) && collider.Overlaps(center, radius))
            found.push_back(&collider);
    }
    return found;
}

void Physics2D::SendContact(SceneObject& receiver, Collider& own, Collider& other) const {
    receiver.SendContact(Contact2D{static_cast<Collider2D&>(own), static_cast<Collider2D&>(other)});
}

}  // namespace Engine
