#pragma once

#include <array>

#include "engine/Core/Geometry.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// A widget's rectangle, placed by anchors in the rectangle of the nearest ancestor that has one. By default it fills
/// that; on a topmost canvas it is the whole screen, whatever its settings.
///
/// It drives x and y of the Transform beside it, which lies at the pivot. Moving that Transform directly moves the
/// anchored position too, so the move lasts. Rotation, scale and z are left to the Transform.
class RectTransform final : public Component {
public:
    /// Shares of the parent's rectangle: (0, 0) is its bottom left, (1, 1) its top right.
    const Vec2& AnchorMin() const { return mAnchorMin; }
    const Vec2& AnchorMax() const { return mAnchorMax; }
    void SetAnchorMin(const Vec2& anchor);
    void SetAnchorMax(const Vec2& anchor);
    /// Both anchors.
    void SetAnchor(const Vec2& anchor);

    /// The share of its own rectangle about which it grows, turns and scales.
    const Vec2& Pivot() const { return mPivot; }
    void SetPivot(const Vec2& pivot);

    /// Of the pivot, from the same share of the box between the anchors. "Position" in scene files.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);

    /// Added to the size of the box between the anchors; with both at one point it is the size.
    const Vec2& Size() const { return mSize; }
    void SetSize(const Vec2& size);

    /// In the object's own units, about the pivot.
    Rect LocalRect() const;
    /// The same, given the parent's.
    Rect RectIn(const Rect& parent) const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners();

    /// Brings the Transform up to date, and those of the ancestors. The canvas does so before and after every frame's
    /// updates, and so do the setters while the object is active.
    void LayOut();
    /// The same for this object alone, in a parent that is up to date. Gives the local rectangle.
    Rect LayOutIn(const Rect& parent);

    /// The rectangle that the object's children are placed in: its own, or else that of the nearest ancestor with one.
    static Rect RectOf(const SceneObject* object);

    static void Describe(Fields<RectTransform>& fields);

protected:
    void OnEnable() override { LayOut(); }

private:
    static Rect LayOutDownTo(const SceneObject* object);
    Vec2 AnchorPointIn(const Rect& parent) const;
    bool WasMovedDirectly() const;
    void Set(Vec2& setting, const Vec2& value);

    Vec2 mAnchorMin;
    Vec2 mAnchorMax{1};
    Vec2 mPivot{0.5f};
    Vec2 mAnchoredPosition;
    Vec2 mSize;
    Vec2 mDrivenPosition;  ///< The Transform's local position, as last seen or written here.
};

}  // namespace Engine
