#include "framework/Visuals/Interactors/ColliderInteractor.h"

#include <algorithm>

#include "engine/Physics/Collider2D.h"
#include "engine/Physics/SpriteOutline.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Widgets/RectTransform.h"
#include "framework/Common/Toolkit/Destruction.h"
#include "framework/Visuals/Interactors/ColliderInteractorHolder.h"
#include "framework/Visuals/Tools/RectSurface.h"

namespace Corvand::Visuals {

using namespace Common;
using Engine::Path2D;
using Engine::PolygonCollider2D;
using Engine::Rect;
using Engine::Transform;
using Engine::Vec2;

namespace {

Path2D CornersOf(const Rect& rect) {
    return {rect.Min(), {rect.XMax(), rect.Y}, rect.Max(), {rect.X, rect.YMax()}};
}

/// What an object shows: the corners of a rectangle or any points around it, in the plane of an object's space.
struct Outline {
    Path2D Points;
    bool IsRectangle = false;          ///< Four corners in turn, so that its diagonals meet at its centre.
    const Transform* Space = nullptr;  ///< Where the points are given; the world when none.

    /// The points in the xy plane of `space`, or in the world for none. Those of the same space are taken as they are,
    /// so that an object measured in its own space gets its own numbers.
    Path2D In(const Transform* space) const {
        if (space == Space) return Points;
        Path2D moved = Points;
        for (Vec2& point : moved) {
            const Vec2 world = Space ? Vec2(Space->PointToWorld({point, 0})) : point;
            point = space ? Vec2(space->PointToLocal({world, space->Position().z})) : world;
        }
        return moved;
    }
};

/// Of all its paths; none without a polygon.
Outline OutlineOf(const PolygonCollider2D* polygon) {
    if (!polygon) return {};
    Path2D points;
    for (const Path2D& path : polygon->Paths()) {
        for (const Vec2& point : path) points.push_back(point + polygon->Offset);
    }
    return {std::move(points), false, &polygon->GetTransform()};
}

/// The eight corners of a renderer's box, seen along z.
Path2D BoxCornersInWorld(const Engine::Bounds& bounds, const Transform& transform) {
    Path2D points;
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vec3 share((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        points.emplace_back(transform.PointToWorld(bounds.Center + share * bounds.Extents));
    }
    return points;
}

Outline OutlineOfLooks(ObjectRef object) {
    if (const auto* renderer = object.GetComponent<Engine::SpriteRenderer>(); renderer && renderer->Sprite) {
        // A sliced or tiled sprite is drawn at the renderer's size, a simple one at its own.
        const bool isSimple = renderer->DrawMode == Engine::SpriteDrawMode::Simple;
        const Vec2 size = isSimple ? renderer->Sprite->Size() : renderer->Size();
        const Vec2 corner = -renderer->Sprite->Pivot() * size;
        return {CornersOf(Rect::FromMinMax(corner, corner + size)), true, &object->GetTransform()};
    }
    if (const auto* renderer = object.GetComponent<Engine::Renderer>()) {
        return {BoxCornersInWorld(renderer->LocalBounds(), object->GetTransform()), false};
    }
    if (auto* widget = object.GetComponent<Engine::RectTransform>()) {
        const auto corners = widget->WorldCorners();
        return {{corners[0], corners[1], corners[2], corners[3]}, true};
    }
    return {};
}

/// The shape that SeekWorldRectAndRadiusOf goes by; no points when there is none.
Outline OutlineOf(ObjectRef object) {
    const auto* surface = object.GetComponent<RectSurface>();
    if (surface && surface->Rect.Width > 0 && surface->Rect.Height > 0) {
        return {CornersOf(surface->Rect), true, &surface->GetTransform()};
    }
    Outline polygon = OutlineOf(object.GetComponent<PolygonCollider2D>());
    if (!polygon.Points.empty()) return polygon;
    return OutlineOfLooks(object);
}

/// The radius of the circle about `center` that holds the points, all in the world.
float RadiusAbout(const Vec2& center, const Path2D& points, bool isRectangle) {
    if (isRectangle) return std::max(glm::distance(points[0], points[2]), glm::distance(points[1], points[3])) / 2;
    float radius = 0;
    for (const Vec2& point : points) radius = std::max(radius, glm::distance(point, center));
    return radius;
}

struct LocalMeasure {
    Rect Area;
    /// In the units of a circle collider in the space, which the greatest stretch of the space's scale keeps round.
    float Radius = 0;
};

/// The source's outline is bounded in `space`, so that a box there covers what is drawn at any turn, mirror or scale.
/// What cannot be measured is a point at the origin of `space`, and not at that of the world.
LocalMeasure MeasureIn(const Transform& space, ObjectRef source) {
    const Outline outline = OutlineOf(source);
    if (outline.Points.empty()) return {};
    const Rect area = Rect::Around(outline.In(&space));
    const float worldRadius =
        RadiusAbout(space.PointToWorld({area.Center(), 0}), outline.In(nullptr), outline.IsRectangle);
    const Engine::Vec3 stretch = glm::abs(space.WorldScale());
    const float greatestStretch = std::max(stretch.x, std::max(stretch.y, stretch.z));
    return {area, greatestStretch > 0 ? worldRadius / greatestStretch : 0};
}

}  // namespace

void ColliderInteractor::Describe(Engine::Fields<ColliderInteractor>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("Collider", &ColliderInteractor::Collider);
    fields.Add("Size", &ColliderInteractor::Size);
    fields.Add("ShapeSource", &ColliderInteractor::ShapeSource);
    fields.Add("KeyCodes", &ColliderInteractor::KeyCodes);
    fields.Add("AreCollidersAlwaysEnabled", &ColliderInteractor::AreCollidersAlwaysEnabled);
    fields.Add("IsStatic", &ColliderInteractor::IsStatic);
}

Engine::Collider2D* ColliderInteractor::ShapeCollider() const {
    return mShapeCollider;
}

PolygonCollider2D* ColliderInteractor::PolyCollider() const {
    return mPolyCollider;
}

void ColliderInteractor::RefreshHolders() {
    for (const Engine::SceneObject* object = &GetObject(); object; object = object->Parent()) {
        for (auto* holder : object->GetComponents<ColliderInteractorHolder>()) holder->RefreshInteractors();
    }
}

void ColliderInteractor::DestroyHolder() {
    ColliderInteractorHolder* holder = std::exchange(mExclusiveHolder, nullptr);
    if (holder) holder->OnColliderInteractorIsDestroyed(*this);
}

void ColliderInteractor::StartColliders(bool isMeasuringSizeOnPoly) {
    if (!ShapeSource) ShapeSource = &GetObject();
    mPolyCollider = GetObject().GetComponent<PolygonCollider2D>();
    mShapeCollider = GetObject().GetComponent<Engine::CircleCollider2D>();
    if (!mShapeCollider) mShapeCollider = GetObject().GetComponent<Engine::BoxCollider2D>();

    const bool isPolyKind = !IsShapeOnlyInteractive() && Collider != Colliders::None;
    const bool isAddingPoly = !mPolyCollider && (isPolyKind || isMeasuringSizeOnPoly);
    if (isAddingPoly) AddPolyCollider();
    if (!mShapeCollider && (IsShapeOnlyInteractive() || (isPolyKind && !IsStatic))) AddShapeCollider();
    if (isAddingPoly && !isPolyKind) {
        mPolyCollider->SetEnabled(false);
        mPolyCollider = Toolkit::DestroyComponent(mPolyCollider);
    }
    if (IsShapeAndPolyCollider() && !IsStatic && !AreCollidersAlwaysEnabled) mPolyCollider->SetEnabled(false);
}

void ColliderInteractor::SeekWorldRectAndRadiusOf(ObjectRef object, Rect& rect, float& radius) {
    const Outline outline = OutlineOf(object);
    const Path2D points = outline.In(nullptr);
    rect = Rect::Around(points);
    radius = points.empty() ? 0 : RadiusAbout(rect.Center(), points, outline.IsRectangle);
}

void ColliderInteractor::OnComponentIsLoading() {
    LoadableComponent::OnComponentIsLoading();
    StartColliders(false);
    RefreshHolders();
}

void ColliderInteractor::OnComponentIsDestroying() {
    DestroyHolder();
    RefreshHolders();
    LoadableComponent::OnComponentIsDestroying();
}

ColliderInteractor::Hit ColliderInteractor::TestHit(const Vec2& position, float pointSize) {
    if (!IsShapeAndPolyCollider() || IsStatic) return IsShapeOnlyInteractive() ? Hit::Primary : Hit::Secondary;

    if (!mPolyCollider->IsEnabled()) {
        const float step = pointSize / 10;
        const std::array<Vec2, 5> offsets{{{0, 0}, {-step, 0}, {step, 0}, {0, -step}, {0, step}}};
        mPolyCollider->SetEnabled(true);
        const bool isHit = std::ranges::any_of(
            offsets, [&](const Vec2& offset) { return mPolyCollider->Contains(position + offset); });
        mPolyCollider->SetEnabled(false);
        if (isHit) return Hit::Primary;
    }
    return IsPolyOnlyInteractive() ? Hit::None : Hit::Secondary;
}

void ColliderInteractor::TakeExclusivity(ColliderInteractorHolder& holder) {
    if (mExclusiveHolder && mExclusiveHolder != &holder) {
        throw Engine::Error(
            "This interactor has already got an exclusivity in an other holder:" + Engine::ToString(this) +
            ", last holder:" + Engine::ToString(mExclusiveHolder.Get()) + ", new holder:" + Engine::ToString(&holder));
    }
    mExclusiveHolder = &holder;
}

void ColliderInteractor::LoseExclusivity(ColliderInteractorHolder& holder) {
    mExclusiveHolder = nullptr;
    OnColliderInteractorHolderIsClearingOfExclusivity(holder);
    OnColliderInteractorIsCancelledOn();
}

void ColliderInteractor::AddPolyCollider() {
    const auto* renderer = GetObject().GetComponent<Engine::SpriteRenderer>();
    std::vector<Path2D> paths;
    if (renderer && renderer->Sprite && renderer->DrawMode == Engine::SpriteDrawMode::Simple) {
        paths = Engine::TraceOutline(*renderer->Sprite);
    } else if (renderer && renderer->Sprite) {
        // The pixels are traced at the sprite's own size, so a sliced or tiled one gets the rectangle that it fills.
        paths = {CornersOf(MeasureIn(GetTransform(), &GetObject()).Area)};
    } else {
        paths = {CornersOf(MeasureIn(GetTransform(), ShapeSource).Area)};
    }
    mPolyCollider = &GetObject().AddComponent<PolygonCollider2D>();
    mPolyCollider->SetPaths(std::move(paths));
}

void ColliderInteractor::AddShapeCollider() {
    const auto [area, radius] = MeasureIn(GetTransform(), ShapeSource);
    if (Collider == Colliders::Box || Collider == Colliders::PolyAndBox) {
        auto& box = GetObject().AddComponent<Engine::BoxCollider2D>();
        box.Size = area.Size() * Size;
        mShapeCollider = &box;
    } else {
        auto& circle = GetObject().AddComponent<Engine::CircleCollider2D>();
        circle.Radius = (radius == 0 ? 0.5f : radius) * Size;
        mShapeCollider = &circle;
    }
    mShapeCollider->Offset = area.Center();
}

}  // namespace Corvand::Visuals
