/*
 * Runs the widgets at two points of a frame. OnFrameBegin lays out the canvases, finds the topmost
 * widget under the pointer, and starts, drops or follows a press. OnBeforeDraw updates the
 * controls' looks and then lays out again, since updates and looks can change anchors. mPressed
 * keeps the control of the present press until release or cancellation, even while the pointer is
 * elsewhere.
 */
#include "engine/Widgets/WidgetSystem.h"

#include <algorithm>

#include "engine/Device/Device.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/Atlas.h"
#include "engine/Text/QuadRenderer.h"
#include "engine/Text/WorldText.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/CanvasGroup.h"
#include "engine/Widgets/CanvasImage.h"
#include "engine/Widgets/CanvasText.h"
#include "engine/Widgets/EventSystem.h"
#include "engine/Widgets/RectTransform.h"
#include "engine/Widgets/Slider.h"
#include "engine/Widgets/Toggle.h"

namespace Engine {
namespace {

/// Where a pixel falls in the object's rectangle, from (0, 0) to (1, 1).
std::optional<Vec2> ShareAt(const Vec2& pixel, const SceneObject& object) {
    const Canvas* canvas = object.GetComponentUpwards<Canvas>();
    const auto point = canvas ? canvas->PixelToLocal(pixel, object.GetTransform()) : std::nullopt;
    const Rect rect = RectTransform::RectOf(&object);
    // An empty rectangle has no shares, and the division below would be by zero.
    if (!point || rect.Width == 0 || rect.Height == 0) return std::nullopt;
    return (*point - rect.Min()) / rect.Size();
}

bool WasPressCanceled(const Input& input) {
    return input.Button().WasCanceled ||
           std::ranges::any_of(input.Touches(), [](const Touch& touch) { return touch.Phase == TouchPhase::Canceled; });
}

}  // namespace

void WidgetSystem::AddTo(Scene& scene) {
    scene.AddSystem<WidgetSystem>();
    scene.Components()
        .Add<QuadRenderer, WorldText, Canvas, RectTransform, CanvasGroup, CanvasImage, CanvasText, Button, Toggle,
             Slider, EventSystem>();
}

WidgetSystem& WidgetSystem::Current() {
    return Scene::Current().System<WidgetSystem>();
}

void WidgetSystem::Add(Canvas& canvas) {
    mCanvases.push_back(&canvas);
}

void WidgetSystem::Remove(Canvas& canvas) {
    std::erase(mCanvases, &canvas);
}

void WidgetSystem::UseSettings(EventSystem& settings) {
    mSettings = &settings;
}

void WidgetSystem::OnFrameBegin(float) {
    Atlas::Current().Tidy();
    // Comes before the searches below, which need Transforms that are up to date.
    LayOutCanvases();

    Input& input = Device::Current().Input();
    const Vec2 pointer = input.PointerPosition();
    Component* widget = WidgetAt(pointer);
    mIsPointerOverWidget = widget != nullptr;
    mIsFingerOverWidget = std::ranges::any_of(
        input.Touches(), [this](const Touch& touch) { return WidgetAt(touch.Position) != nullptr; });

    if (input.Button().WentDown && widget) {
        input.TakePressForWidget();
        // An image that takes presses is no Control, so the cast gives null: the press is taken
        // from the input, but nothing follows it.
        mPressed = dynamic_cast<Control*>(widget);
        mPressStart = pointer;
    }
    // Checked in every frame of a press, so a control that becomes unusable midway drops it
    // without a click.
    if (mPressed && (!mPressed->CanBeUsed() || WasPressCanceled(input))) {
        mPressed->mIsPressed = false;
        mPressed = nullptr;
    }
    if (mPressed) FollowPress(pointer, widget, input.Button().IsHeld);
}

void WidgetSystem::OnBeforeDraw(float seconds) {
    Controls.ForEach([seconds](Control& control) { control.Show(seconds); });
    LayOutCanvases();
}

void WidgetSystem::LayOutCanvases() {
    for (Canvas* canvas : mCanvases) canvas->LayOutWidgets();
}

Component* WidgetSystem::WidgetAt(const Vec2& pixel) const {
    Component* topmost = nullptr;
    std::tuple<bool, int, float, std::int64_t> topmostRank;
    for (Canvas* canvas : mCanvases) {
        const bool isOverlay = canvas->IsOverlay();
        const float nearness = isOverlay ? 0 : -canvas->Topmost().Distance;
        // Compared from left to right: overlays win, then the higher SortingOrder, the nearer
        // canvas and the higher InstanceId. Distances are negated so that nearer ranks higher: 5
        // and 8 become -5 and -8.
        const std::tuple rank(isOverlay, canvas->SortingOrder, nearness, canvas->InstanceId());
        // The rank is stored only with a found widget, so a higher canvas with nothing at this
        // pixel does not hide the widgets of lower ones.
        if (topmost && rank < topmostRank) continue;
        if (Component* widget = canvas->WidgetAt(pixel)) {
            topmost = widget;
            topmostRank = rank;
        }
    }
    return topmost;
}

void WidgetSystem::FollowPress(const Vec2& pointer, const Component* widgetThere, bool isHeld) {
    Control& control = *mPressed;
    const int threshold = mSettings ? mSettings->DragThreshold : EventSystem::DefaultDragThreshold;
    // With the default of 10, a pointer 8 pixels from where the press began still counts, whatever
    // lies under it now.
    const bool isOnControl = widgetThere == &control || glm::distance(pointer, mPressStart) <= threshold;
    control.mIsPressed = isHeld && isOnControl;
    // Ended before the callbacks run; from here on the local reference stands for the control.
    if (!isHeld) mPressed = nullptr;

    // Runs in the frame of release too, so a slider takes its final place before any click is
    // reported.
    if (const auto share = ShareAt(pointer, control.GetObject())) control.OnHeld(*share);
    if (!isHeld && isOnControl) control.OnClicked();
}

}  // namespace Engine
