#pragma once

#include <array>
#include <vector>

#include "engine/Core/Geometry.h"
#include "engine/Input/Key.h"
#include "framework/Common/LoadableComponent.h"

namespace Engine {
class Collider2D;
class PolygonCollider2D;
}  // namespace Engine

namespace Corvand::Visuals {

class ColliderInteractorHolder;

/// A touchable object. It builds 2D colliders from its shape, and a ColliderInteractorHolder calls its hooks, which a
/// subclass fills. A hook answers true when it has used the event. Positions are in the world.
class ColliderInteractor : public Common::LoadableComponent {
public:
    /// The two combined kinds are also touched beside the polygon, but then give way to exact hits.
    enum class Colliders { Circle, Box, Poly, PolyAndCircle, PolyAndBox, None };
    friend constexpr auto NamesOf(Colliders) {
        return std::array{"Circle", "Box", "Poly", "PolyAndCircle", "PolyAndBox", "None"};
    }

    Colliders Collider = Colliders::Poly;
    float Size = 1;                                   ///< Scales the generated circle or box.
    Engine::Handle<Engine::SceneObject> ShapeSource;  ///< What is measured; the own object when empty.
    std::vector<Engine::Key> KeyCodes;
    bool AreCollidersAlwaysEnabled = false;  ///< Keeps the polygon enabled beside a circle or a box.
    bool IsStatic = false;                   ///< It never moves, so its polygon needs no cheap shape in front of it.

    Engine::Collider2D* ShapeCollider() const;
    Engine::PolygonCollider2D* PolyCollider() const;
    bool IsShapeAndPolyCollider() const { return ShapeCollider() && PolyCollider(); }
    bool IsPolyOnlyInteractive() const { return Collider == Colliders::Poly; }
    bool IsShapeOnlyInteractive() const { return Collider == Colliders::Circle || Collider == Colliders::Box; }

    /// Has the holders on this object and above it list their interactors anew.
    void RefreshHolders();
    /// Makes the holder that gave this object the touch forget it.
    void DestroyHolder();
    /// Adds the colliders that the kind needs and the object lacks. With `isMeasuringSizeOnPoly` a circle or a box is
    /// fitted to the sprite's opaque part rather than to its rectangle.
    void StartColliders(bool isMeasuringSizeOnPoly);
    /// Goes by the first that the object has of: a RectSurface, a polygon collider, a sprite, another renderer, a
    /// RectTransform. Both results are zero when it has none.
    static void SeekWorldRectAndRadiusOf(Common::ObjectRef object, Engine::Rect& rect, float& radius);

    static void Describe(Engine::Fields<ColliderInteractor>& fields);

protected:
    void OnComponentIsLoading() override;
    void OnComponentIsDestroying() override;

    virtual void OnColliderInteractorHolderIsSettingOfExclusivity(ColliderInteractorHolder& /*holder*/) {}
    virtual void OnColliderInteractorHolderIsClearingOfExclusivity(ColliderInteractorHolder& /*holder*/) {}
    /// Every frame, before any of the calls below.
    virtual void OnColliderInteractorIsPreparingToNextInteraction() {}
    virtual bool OnColliderInteractorIsKeyDown(Engine::Key /*keyCode*/) { return false; }
    virtual bool OnColliderInteractorIsPressedOn(const Engine::Vec3& /*position*/) { return false; }
    virtual bool OnColliderInteractorIsDraggingOn(const Engine::Vec3& /*position*/, bool /*isInside*/) { return false; }
    virtual bool OnColliderInteractorIsReleasedOn(const Engine::Vec3& /*position*/, bool /*isInside*/) { return false; }
    virtual void OnColliderInteractorIsBeforeOverChecking() {}
    virtual void OnColliderInteractorIsAfterOverChecking() {}
    /// `level` counts the objects in front that have answered true; it is -1 when the pointer is elsewhere.
    virtual bool OnColliderInteractorIsOverOn(const Engine::Vec3& /*position*/, bool /*isOver*/, int /*level*/) {
        return false;
    }
    /// It no longer owns the touch, be it after a release or because the touch was taken away.
    virtual void OnColliderInteractorIsCancelledOn() {}

private:
    friend class ColliderInteractorHolder;

    enum class Hit { None, Primary, Secondary };

    /// For an object one of whose colliders the probe has met.
    Hit TestHit(const Engine::Vec2& position, float pointSize);
    /// Throws when another holder has given it a touch.
    void TakeExclusivity(ColliderInteractorHolder& holder);
    void LoseExclusivity(ColliderInteractorHolder& holder);

    void AddPolyCollider();
    void AddShapeCollider();

    Engine::Handle<ColliderInteractorHolder> mExclusiveHolder;
    Engine::Handle<Engine::Collider2D> mShapeCollider;
    Engine::Handle<Engine::PolygonCollider2D> mPolyCollider;
};

}  // namespace Corvand::Visuals
