/*
 * Fits an interface to the screen or a camera's view, lays out its rectangles, and paints and
 * hit-tests its widgets. Painting and hit-testing share one walk, ForEachShown, which hands each
 * object the Surroundings gathered from its ancestors, so a press finds what was drawn last at
 * that point. Scale, camera and layout come from the topmost canvas, while a nested one walks and
 * paints its own part.
 */
#include "engine/Widgets/Canvas.h"

#include "engine/Device/Device.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/QuadRenderer.h"
#include "engine/Widgets/CanvasGroup.h"
#include "engine/Widgets/CanvasImage.h"
#include "engine/Widgets/Control.h"
#include "engine/Widgets/RectTransform.h"
#include "engine/Widgets/WidgetSystem.h"

namespace Engine {
namespace {

template <class T>
T* Running(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsRunning() ? component : nullptr;
}

/// What an object's widgets get from its rectangle, group and control, and from those of its ancestors.
struct Surroundings {
    Rect Area;
    Color Tint = Color::White();
    float Greyness = 0;
    Mat4 Squeeze;  ///< In world space: the shrinking of a pressed control.
    bool TakesPresses = true;

    // Recurses to the root and applies the ancestors from there down. A nested canvas starts its
    // own walk with this, and so still fades with the groups around it.
    static Surroundings Of(const SceneObject* object) {
        if (!object) return {};
        Surroundings own = Of(object->Parent()).Inside(*object);
        own.Area = RectTransform::RectOf(object);
        return own;
    }

    Surroundings Inside(const SceneObject& object) const {
        Surroundings inner = *this;
        // The rectangle comes before the control, whose shrinking is centred on the object's own
        // area.
        if (const auto* rect = object.GetComponent<RectTransform>()) inner.Area = rect->RectIn(Area);
        if (const auto* group = Running<CanvasGroup>(object)) {
            // Opacities multiply: a group at 0.5 inside another at 0.5 gives 0.25.
            inner.Tint.A *= Clamp01(group->Opacity);
            inner.TakesPresses = TakesPresses && group->TakesPresses;
        }
        if (const auto* control = Running<Control>(object)) inner.TakeLookOf(*control);
        return inner;
    }

    void TakeLookOf(const Control& control) {
        // The larger value and not the sum, so a disabled control inside a disabled one is no
        // greyer.
        Greyness = std::max(Greyness, control.DisabledLook());
        if (control.PressedLook() == 0) return;
        Tint = Tint * Lerp(Color::White(), control.PressedTint, Clamp01(control.PressedLook()));
        const float scale = Lerp(1.0f, control.PressedScale, control.PressedLook());
        const Vec3 center = control.GetTransform().PointToWorld({Area.Center(), 0});
        // Moving by center * (1 - scale) keeps the centre in place: with a centre at 100 and a
        // scale of 0.9, 100 goes to 90 + 10 = 100 and an edge at 150 goes to 145.
        Squeeze *= ComposeMatrix(center * (1 - scale), {}, Vec3(scale));
    }
};

/// Calls visit(object, surroundings) for what one canvas shows, in drawing order.
template <class Visit>
void ForEachShown(const SceneObject& object, const Surroundings& surroundings, const Visit& visit) {
    // Ends the whole branch, so what has faded out is neither painted nor pressed.
    if (surroundings.Tint.A <= 0) return;
    visit(object, surroundings);
    for (const Transform& child : object.GetTransform().Children()) {
        const SceneObject& below = child.GetObject();
        if (below.IsActive() && !below.GetComponent<Canvas>()) ForEachShown(below, surroundings.Inside(below), visit);
    }
}

// Goes on into nested canvases, unlike ForEachShown, which is why only the topmost canvas starts
// it. An object without a RectTransform passes its parent's area on to its children.
void LayOutChildren(const Transform& parent, const Rect& area) {
    for (const Transform& child : parent.Children()) {
        if (!child.GetObject().IsActive()) continue;
        auto* rect = child.GetObject().GetComponent<RectTransform>();
        LayOutChildren(child, rect ? rect->LayOutIn(area) : area);
    }
}

// A running control comes before an image on the same object, whatever that image's TakesPresses
// says.
Component* PressTakerOn(const SceneObject& object) {
    if (auto* control = Running<Control>(object)) return control;
    auto* image = Running<CanvasImage>(object);
    return image && image->TakesPresses ? image : nullptr;
}

}  // namespace

float Canvas::ScaleFactor() const {
    const Canvas& topmost = Topmost();
    // The reference is held to at least 1, which avoids a division by zero. A screen of 1080 by
    // 2400 with a reference of 540 by 960 gives 2 and 2.5; the smaller, 2, makes the canvas 540 by
    // 1200.
    const Vec2 scales = topmost.WorldSize() / glm::max(topmost.ReferenceSize, 1.0f);
    return std::min(scales.x, scales.y);
}

Rect Canvas::ScreenRect() const {
    const float scale = ScaleFactor();
    const Vec2 size = scale > 0 ? Topmost().WorldSize() / scale : Vec2();
    return Rect::FromMinMax(size * -0.5f, size * 0.5f);
}

const Canvas& Canvas::Topmost() const {
    const SceneObject* parent = GetObject().Parent();
    const Canvas* outer = parent ? parent->GetComponentUpwards<Canvas>() : nullptr;
    return outer ? outer->Topmost() : *this;
}

std::optional<Vec2> Canvas::PixelToLocal(const Vec2& pixel, const Transform& transform) const {
    const Engine::Camera* camera = ViewingCamera();
    const Ray ray = camera ? camera->ScreenPointToRay(pixel) : Ray{{pixel, 0}};

    // Solves origin + x * right + y * up = a point of the ray, which asks nothing of the scale along z.
    const Mat4& toWorld = transform.LocalToWorld();
    // The unknowns are x, y and the distance along the ray, hence the negated direction as third
    // column. The determinant is zero when the ray runs parallel to the plane or an axis has no
    // length, and then there is no inverse.
    const glm::mat3 axes{Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.Direction};
    if (glm::determinant(axes) == 0) return std::nullopt;
    return Vec2(glm::inverse(axes) * (ray.Origin - transform.Position()));
}

Rect Canvas::FitScreen() {
    Transform& transform = GetTransform();
    const Engine::Camera* camera = ViewingCamera();
    // An overlay is centred at half the screen size, so that its world units coincide with pixels.
    transform.SetPosition(camera ? camera->ViewportToWorldPoint({0.5f, 0.5f, Distance}) : Vec3(WorldSize() / 2.0f, 0));
    transform.SetWorldRotationAndScale(camera ? camera->GetTransform().Rotation() : Quat(), Vec3(ScaleFactor()));
    return ScreenRect();
}

void Canvas::LayOutWidgets() {
    // The one setting that a nested canvas applies for itself; its widgets are laid out from the
    // topmost canvas.
    if (auto* renderer = GetObject().GetComponent<QuadRenderer>()) renderer->SortingOrder = SortingOrder;
    if (&Topmost() == this) LayOutChildren(GetTransform(), FitScreen());
}

Component* Canvas::WidgetAt(const Vec2& pixel) {
    Component* topmost = nullptr;
    ForEachShown(GetObject(), Surroundings::Of(&GetObject()), [&](const SceneObject& object, const Surroundings& at) {
        Component* widget = at.TakesPresses ? PressTakerOn(object) : nullptr;
        // Tested without Squeeze, so the area that takes presses does not shrink with a pressed
        // control.
        const std::optional<Vec2> point = widget ? PixelToLocal(pixel, object.GetTransform()) : std::nullopt;
        // Later visits overwrite earlier ones, which leaves the widget drawn last.
        if (point && at.Area.Contains(*point)) topmost = widget;
    });
    return topmost;
}

void Canvas::Paint(QuadBatch& batch) {
    if (!IsRunning()) return;
    ForEachShown(GetObject(), Surroundings::Of(&GetObject()), [&](const SceneObject& object, const Surroundings& at) {
        for (const auto& component : object.Components().subspan(1)) {
            const auto* graphic = component->IsRunning() ? ComponentCast<Graphic>(component.get()) : nullptr;
            if (!graphic) continue;
            // Squeeze is in world space and so stands on the left, applied after the object's own
            // transform.
            batch.Place(at.Squeeze * object.GetTransform().LocalToWorld(), at.Tint, at.Greyness);
            graphic->Paint(batch, at.Area);
        }
    });
}

Rect Canvas::PaintedRect() const {
    return RectTransform::RectOf(&GetObject());
}

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("Mode", &Canvas::Mode);
    fields.Add("Camera", &Canvas::Camera);
    fields.Add("Distance", &Canvas::Distance);
    fields.Add("ReferenceSize", &Canvas::ReferenceSize);
    fields.Add("SortingOrder", &Canvas::SortingOrder);
}

void Canvas::OnCreate() {
    if (!GetObject().GetComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
    QuadRenderer::Beside(*this);
}

void Canvas::OnEnable() {
    WidgetSystem::Current().Add(*this);
    LayOutWidgets();
}

void Canvas::OnDisable() {
    WidgetSystem::Current().Remove(*this);
}

Camera* Canvas::ViewingCamera() const {
    const Canvas& topmost = Topmost();
    if (topmost.Mode == Modes::Overlay) return nullptr;
    return topmost.Camera ? topmost.Camera.Get() : Engine::Camera::Main();
}

// Reads this canvas's own Distance, so it has to be called on the topmost one for the size of the
// interface.
Vec2 Canvas::WorldSize() const {
    const Engine::Camera* camera = ViewingCamera();
    return camera ? camera->GetView().HalfSizeAt(Distance) * 2.0f : Vec2(Device::Current().ScreenSize());
}

}  // namespace Engine
