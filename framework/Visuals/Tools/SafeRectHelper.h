#pragma once

#include "engine/Core/Geometry.h"
#include "engine/Scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Corvand::Common {

/// Keeps the anchors of its object's rectangle on the screen's safe area. Its parent should fill the screen.
class SafeRectHelper : public Engine::Component {
public:
    Engine::Handle<Engine::RectTransform> Panel;  ///< Taken from this object at creation, and added when missing.
    Engine::Rect LastSafeArea;

    /// Applies the safe area when it, or the screen around it, has changed.
    void Refresh();
    /// In pixels.
    void ApplySafeArea(const Engine::Rect& area);

    /// In pixels.
    static Engine::Rect GetSafeArea();
    /// In shares of the screen.
    static Engine::Rect GetSafeAreaRatio();
    /// The safe part of a rectangle that stands for the whole screen.
    static Engine::Rect FitRectIntoSafeArea(const Engine::Rect& rect);

protected:
    void OnCreate() override;
    void OnFrame(float) override { Refresh(); }

private:
    Engine::Vec2i mLastScreenSize;
};

}  // namespace Corvand::Common
