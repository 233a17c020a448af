/*
 * Fits a panel to the part of the screen that the device reports as its safe area, by way of the
 * panel's anchors. Refresh does the work again when the area or the screen size has changed.
 */
#include "framework/Visuals/Tools/SafeRectHelper.h"

#include "engine/Device/Device.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Widgets/RectTransform.h"

namespace Corvand::Common {

using Engine::Device;
using Engine::Rect;

void SafeRectHelper::Refresh() {
    const Rect area = GetSafeArea();
    if (area != LastSafeArea || Device::Current().ScreenSize() != mLastScreenSize) ApplySafeArea(area);
}

void SafeRectHelper::ApplySafeArea(const Rect& area) {
    // Leaves before anything is remembered, so a later Refresh tries again.
    if (!Panel) return;
    LastSafeArea = area;
    mLastScreenSize = Device::Current().ScreenSize();
    // Anchors are shares of the screen: 100 of 2000 pixels gives 0.05.
    Panel->SetAnchorMin(area.Min() / Engine::Vec2(mLastScreenSize));
    Panel->SetAnchorMax(area.Max() / Engine::Vec2(mLastScreenSize));
}

Rect SafeRectHelper::GetSafeArea() {
    return Device::Current().SafeArea();
}

Rect SafeRectHelper::GetSafeAreaRatio() {
    const Rect area = GetSafeArea();
    const Engine::Vec2 screen = Device::Current().ScreenSize();
    return {area.X / screen.x, area.Y / screen.y, area.Width / screen.x, area.Height / screen.y};
}

Rect SafeRectHelper::FitRectIntoSafeArea(const Rect& rect) {
    const Rect ratio = GetSafeAreaRatio();
    // With a ratio of X 0.1 and width 0.8, a rectangle at 100 of width 200 moves to 120 and
    // shrinks to 160.
    return {rect.X + rect.Width * ratio.X, rect.Y + rect.Height * ratio.Y, rect.Width * ratio.Width,
            rect.Height * ratio.Height};
}

void SafeRectHelper::OnCreate() {
    Panel = GetObject().GetComponent<Engine::RectTransform>();
    if (!Panel) Panel = &GetObject().AddComponent<Engine::RectTransform>();
    Refresh();
}

}  // namespace Corvand::Common
