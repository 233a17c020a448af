/*
 * Works out rectangles by climbing the parents to a topmost canvas and resolving anchors on the
 * way back down. RectOf only reads, whereas LayOutDownTo also writes the Transforms it passes.
 * mDrivenPosition keeps the last position written, so a Transform that differs from it was moved
 * by other code, and the next layout takes that move over into the anchored position.
 */
#include "engine/Widgets/RectTransform.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Widgets/Canvas.h"

namespace Engine {
namespace {

Canvas* TopmostCanvasOn(const SceneObject& object) {
    Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && &canvas->Topmost() == canvas ? canvas : nullptr;
}

}  // namespace

void RectTransform::SetAnchorMin(const Vec2& anchor) {
    Set(mAnchorMin, anchor);
}

void RectTransform::SetAnchorMax(const Vec2& anchor) {
    Set(mAnchorMax, anchor);
}

void RectTransform::SetAnchor(const Vec2& anchor) {
    SetAnchorMin(anchor);
    SetAnchorMax(anchor);
}

void RectTransform::SetPivot(const Vec2& pivot) {
    Set(mPivot, pivot);
}

Vec2 RectTransform::AnchoredPosition() const {
    if (!WasMovedDirectly()) return mAnchoredPosition;
    // A direct move that no layout has taken over yet is answered from the Transform. Nothing is
    // stored here; LayOutIn does that.
    return Vec2(GetTransform().LocalPosition()) - AnchorPointIn(RectOf(GetObject().Parent()));
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    // Marking the present position as seen keeps the layout in Set from replacing the new value
    // with an earlier direct move.
    mDrivenPosition = GetTransform().LocalPosition();  // The later of the two moves holds.
    Set(mAnchoredPosition, position);
}

void RectTransform::SetSize(const Vec2& size) {
    Set(mSize, size);
}

Rect RectTransform::LocalRect() const {
    return RectOf(&GetObject());
}

std::array<Vec3, 4> RectTransform::WorldCorners() {
    // Laid out first, because the corners go through Transforms that may be out of date.
    const Rect rect = LayOutDownTo(&GetObject());
    const auto corner = [this](float x, float y) { return GetTransform().PointToWorld({x, y, 0}); };
    return {corner(rect.X, rect.Y), corner(rect.X, rect.YMax()), corner(rect.XMax(), rect.YMax()),
            corner(rect.XMax(), rect.Y)};
}

void RectTransform::LayOut() {
    LayOutDownTo(&GetObject());
}

Rect RectTransform::LayOutIn(const Rect& parent) {
    Transform& transform = GetTransform();
    const Vec2 anchorPoint = AnchorPointIn(parent);
    // Must come before mDrivenPosition is overwritten, as the test compares against its old value.
    if (WasMovedDirectly()) mAnchoredPosition = Vec2(transform.LocalPosition()) - anchorPoint;
    mDrivenPosition = anchorPoint + mAnchoredPosition;
    transform.SetLocalPosition({mDrivenPosition, transform.LocalPosition().z});
    return RectIn(parent);
}

Rect RectTransform::RectOf(const SceneObject* object) {
    if (!object) return {};
    if (const Canvas* canvas = TopmostCanvasOn(*object)) return canvas->ScreenRect();
    const Rect parent = RectOf(object->Parent());
    const RectTransform* own = object->GetComponent<RectTransform>();
    return own ? own->RectIn(parent) : parent;
}

void RectTransform::Describe(Fields<RectTransform>& fields) {
    // Reading gives AnchorMin alone, while writing sets both anchors.
    fields.Add("Anchor", &RectTransform::AnchorMin, &RectTransform::SetAnchor);
    fields.Add("AnchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    fields.Add("AnchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    fields.Add("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    fields.Add("Position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    fields.Add("Size", &RectTransform::Size, &RectTransform::SetSize);
}

Rect RectTransform::LayOutDownTo(const SceneObject* object) {
    if (!object) return {};
    if (Canvas* canvas = TopmostCanvasOn(*object)) return canvas->FitScreen();
    const Rect parent = LayOutDownTo(object->Parent());
    RectTransform* own = object->GetComponent<RectTransform>();
    return own ? own->LayOutIn(parent) : parent;
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // In a parent 100 wide, anchors at 0 and 1 with a size of -20 give a width of 100 * 1 - 20 =
    // 80. The origin is the pivot, so a pivot of 0.5 puts the left edge at -40.
    const Vec2 size = parent.Size() * (mAnchorMax - mAnchorMin) + mSize;
    return {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
    // The pivot also picks the point between the anchors: with anchors at 0 and 1 and a pivot of
    // 0.25, a parent from -50 to 50 gives -50 + 100 * 0.25 = -25.
    return parent.Min() + parent.Size() * glm::mix(mAnchorMin, mAnchorMax, mPivot);
}

bool RectTransform::WasMovedDirectly() const {
    return Vec2(GetTransform().LocalPosition()) != mDrivenPosition;
}

void RectTransform::Set(Vec2& setting, const Vec2& value) {
    // A pending direct move is converted with the old settings first. After the change it would be
    // measured from the new anchor point, or would overwrite a newly set anchored position.
    if (IsRunning() && WasMovedDirectly()) LayOut();
    setting = value;
    if (IsRunning()) LayOut();
}

}  // namespace Engine
