/*
 * Answers ray queries by testing the running colliders one by one, and hands new contacts to scene
 * objects as the 3D type.
 */
#include "engine/Physics/Physics3D.h"

#include "engine/Scene/SceneObject.h"

namespace Engine {

std::optional<RayHit> Physics3D::Raycast(const Ray& ray, LayerMask layers) const {
    std::optional<RayHit> nearest;
    for (Collider* candidate : Colliders()) {
        auto& collider = static_cast<Collider3D&>(*candidate);
        if (!layers.Contains(collider.GetObject().Layer())) continue;
        const std::optional<float> distance = collider.Intersect(ray);
        // The strict comparison keeps the first of two equally near hits, which is the collider
        // that began to run earlier.
        if (distance && (!nearest || *distance < nearest->Distance))
            nearest = {&collider, ray.PointAt(*distance), *distance};
    }
    return nearest;
}

void Physics3D::SendContact(SceneObject& receiver, Collider& own, Collider& other) const {
    receiver.SendContact(Contact3D{static_cast<Collider3D&>(own), static_cast<Collider3D&>(other)});
}

}  // namespace Engine
