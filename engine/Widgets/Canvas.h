#pragma once

#include <array>
#include <optional>

#include "engine/Core/Geometry.h"
#include "engine/Scene/Component.h"
#include "engine/Text/QuadSource.h"

namespace Engine {

class Camera;

/// The root of an interface. It covers the screen, and draws the widgets below it in one batch: parents before their
/// children, siblings in order. It adds its RectTransform and its QuadRenderer when the object has none.
///
/// A canvas inside another one is a separate batch, there for its SortingOrder; its other settings are not read.
class Canvas final : public Component, public QuadSource {
public:
    enum class Modes {
        Overlay,  ///< Over everything; world units are screen pixels.
        Camera,   ///< In the world, filling a camera's view at Distance.
    };
    friend constexpr auto NamesOf(Modes) { return std::array{"Overlay", "Camera"}; }

    Modes Mode = Modes::Overlay;
    Handle<Engine::Camera> Camera;  ///< The main camera when empty. With neither, the canvas is an overlay.
    float Distance = 10;
    /// In canvas units. The canvas is scaled so that this just fits the screen: it is never narrower or lower.
    Vec2 ReferenceSize{540, 960};
    /// A higher order is drawn later and takes presses first.
    int SortingOrder = 0;

    /// World units per canvas unit; on an overlay, therefore, pixels.
    float ScaleFactor() const;
    /// The screen in canvas units, about its centre.
    Rect ScreenRect() const;
    /// This canvas, or the outermost one around it.
    const Canvas& Topmost() const;
    bool IsOverlay() const override { return ViewingCamera() == nullptr; }

    /// Where a screen pixel falls in the x-y plane of a transform on this canvas; none when that plane is seen on edge
    /// or scaled to nothing.
    std::optional<Vec2> PixelToLocal(const Vec2& pixel, const Transform& transform) const;

    // The rest is for the widgets.

    /// Puts a topmost canvas before the screen, and gives its rectangle.
    Rect FitScreen();
    void LayOutWidgets();
    /// The topmost control or image that takes presses at a pixel, or null.
    Component* WidgetAt(const Vec2& pixel);
    void Paint(QuadBatch& batch) override;
    Rect PaintedRect() const override;

    static void Describe(Fields<Canvas>& fields);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Camera* ViewingCamera() const;
    /// The width and height that the canvas covers, in world units.
    Vec2 WorldSize() const;
};

}  // namespace Engine
