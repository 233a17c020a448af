#pragma once

#include <vector>

#include "engine/Core/Handle.h"
#include "engine/Core/Maths.h"
#include "engine/Core/Roster.h"
#include "engine/Scene/SceneSystem.h"

namespace Engine {

class Canvas;
class Component;
class Control;
class EventSystem;
class Scene;

/// Lays out the canvases, and gives presses of button 0 to the topmost widget before any component sees them.
class WidgetSystem final : public SceneSystem {
public:
    Roster<Control> Controls;  ///< The running ones.

    /// Adds this system and the text and widget components to a scene.
    static void AddTo(Scene& scene);
    static WidgetSystem& Current();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void UseSettings(EventSystem& settings);

    /// As it was when the frame began.
    bool IsPointerOverWidget() const { return mIsPointerOverWidget; }
    /// Some finger of the frame, lifted ones included, was on a widget when the frame began.
    bool IsFingerOverWidget() const { return mIsFingerOverWidget; }

    void OnFrameBegin(float seconds) override;
    void OnBeforeDraw(float seconds) override;

private:
    void LayOutCanvases();
    Component* WidgetAt(const Vec2& pixel) const;
    void FollowPress(const Vec2& pointer, const Component* widgetThere, bool isHeld);

    std::vector<Canvas*> mCanvases;  ///< The running ones.
    Handle<EventSystem> mSettings;
    Handle<Control> mPressed;
    Vec2 mPressStart;
    bool mIsPointerOverWidget = false;
    bool mIsFingerOverWidget = false;
};

}  // namespace Engine
