#include "engine/Physics/Physics2D.h"

#include "engine/Physics/Internal/ColliderTree2D.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

namespace {

/// Rounding in the exact test, with room to spare.
constexpr float SearchMargin = 0.01f;

}  // namespace

Physics2D::Physics2D() : mTree(std::make_unique<ColliderTree2D>()) {}

Physics2D::~Physics2D() = default;

std::vector<Collider2D*> Physics2D::OverlapCircle(const Vec2& center, float radius, LayerMask layers) const {
    std::vector<Collider2D*> found;
    const auto isFound = [&](Collider2D& collider) {
        return layers.Contains(collider.GetObject().Layer()) && collider.Overlaps(center, radius);
    };

    // A centre beyond the world's limit, a negative radius or one that large is rare enough to be answered by testing
    // every collider.
    const bool isSearchable = IsWithinWorld(Vec3(center, 0)) && radius >= 0 && radius < WorldLimit;
    if (!isSearchable) {
        for (Collider* candidate : Colliders()) {
            if (isFound(static_cast<Collider2D&>(*candidate))) found.push_back(static_cast<Collider2D*>(candidate));
        }
        return found;
    }

    const std::span<Collider* const> colliders = Colliders();
    for (std::size_t i = 0; i < colliders.size(); ++i) mTree->Update(static_cast<Collider2D&>(*colliders[i]), i);
    const Vec2 reach(radius + SearchMargin);
    mTree->Find(center - reach, center + reach, found);
    std::erase_if(found, [&](Collider2D* collider) { return !isFound(*collider); });
    return found;
}

void Physics2D::Forget(Collider2D& collider) {
    mTree->Remove(collider);
}

void Physics2D::SendContact(SceneObject& receiver, Collider& own, Collider& other) const {
    receiver.SendContact(Contact2D{static_cast<Collider2D&>(own), static_cast<Collider2D&>(other)});
}

}  // namespace Engine
