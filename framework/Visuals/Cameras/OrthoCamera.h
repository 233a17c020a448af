#pragma once

#include <memory>
#include <string>

#include "framework/Visuals/Cameras/PureCamera.h"

namespace Engine {
class Renderer;
class RenderTexture;
}  // namespace Engine

namespace Corvand::Visuals {

class AutoScreenFitter;
class FaderSprite;
struct Screenshot;

/// An orthographic framework camera that shows a view of a set height and fits it to the screen's shape.
///
/// Its spaces are: world; view, the camera's local plane; relative, shares of the view's width and height; screen, in
/// pixels; and touch. The setters act only while playing.
class OrthoCamera : public PureCamera {
public:
    enum class Orientations { NotSelected, Portrait, Landscape };

    Engine::Vec2 ViewDesignSize{1};  ///< Its y is the first view height.
    Engine::Vec2 ViewCoreSize{1};    ///< The shape that must stay visible; none when y is not positive.
    /// Cover what lies beyond the view: above and below it when it is wide (P above, N below), beside it when it is
    /// upright (P right, N left). They turn with the view. Two bands cover two sides only: a ViewScale above 1, which
    /// shows the world beyond all four sides of the view, leaves the other two sides bare.
    Engine::Handle<AutoScreenFitter> ViewBlackoutBorderP;
    Engine::Handle<AutoScreenFitter> ViewBlackoutBorderN;
    float ViewScale = 1;  ///< Above 1 the view takes less of the screen.
    Engine::Handle<Visuals::FaderSprite> FaderSprite;

    /// Draws into RenderTexture, which a second camera shows on a square surface.
    bool IsRenderTextureOn = false;
    Engine::Handle<Engine::Camera> RenderTextureCamera;
    Engine::Handle<Engine::Renderer> RenderTextureRenderer;
    Engine::Vec3 RenderTextureRendererPos;   ///< Of the second camera, in the world.
    Engine::Vec3 RenderTextureRendererSize;  ///< Of the surface; z is its distance beyond the near plane.
    std::shared_ptr<Engine::RenderTexture> RenderTexture;

    bool IsClearFlagsImageEffectOn = false;
    bool xNoLimits = false;
    bool xNoControl = false;  ///< Set while a screenshot is being made.

    // The screen.

    /// Fits the view when the pixel size has changed; answers whether it did.
    bool UpdateScreen(bool isForced = false);
    /// Of the view, which differs from the screen's where the core shape takes over.
    float AspectRatio();
    int PixelWidth() const { return PixelSize().x; }
    int PixelHeight() const { return PixelSize().y; }
    virtual Orientations CurrentOrientation() const;
    bool IsRenderTexture() const { return mIsRenderTexture; }
    void SetClearFlagsImageEffect(bool isEnabled);

    // The view. Its position, and the rectangles made from it, are in the world.

    void SetViewPosition(const Engine::Vec2& viewPos);
    void SetViewHeight(float viewHeight);
    void SetViewAngle(float viewAngle);
    void SetViewScaleToScreen(float scale);
    /// Takes the rectangle's centre and height.
    void SetViewTo(const Engine::Rect& viewRect) { SetViewTo(viewRect.Center(), viewRect.Height); }
    void SetViewTo(const Engine::Vec2& center, float height);

    Engine::Vec2 GetViewPosition() const { return mViewCenter; }
    float GetViewHeight() const { return mViewHeight; }
    float GetViewWidth() { return GetViewWidth(mViewHeight); }
    float GetViewWidth(float viewHeight) { return viewHeight * AspectRatio(); }
    float GetViewAngle() const { return mViewAngle; }
    Engine::Quat GetViewRotation() const { return Engine::AngleAxis(mViewAngle, {0, 0, 1}); }
    Engine::Quat GetViewInverseRotation() const { return glm::inverse(GetViewRotation()); }
    Engine::Rect GetViewRect(const Engine::Vec2& viewPos, float viewHeight);
    /// The view's own rectangle, without the borders that a scale above 1 shows beside it.
    Engine::Rect GetViewRectOfFullScreen() { return GetViewRect(mViewCenter, mViewHeight); }
    /// The part of the view that the device's safe area shows, borders included; in view space.
    Engine::Rect GetViewRectOfSafeArea() const;

    // Conversions. View, relative and screen points all lie along the view's own axes, which the view angle turns in
    // the world together with the picture: only the conversions to and from the world turn. Relative points are shares
    // of the view's width and height, counted from its centre.

    Engine::Vec3 ViewToWorldPoint(const Engine::Vec2& point) const;
    Engine::Vec3 ViewToWorldSize(const Engine::Vec2& size) const;
    Engine::Vec2 WorldToViewPoint(const Engine::Vec3& point) const;
    Engine::Vec2 WorldToViewSize(const Engine::Vec3& size) const;

    Engine::Vec2 RelativeToViewPoint(const Engine::Vec2& point);
    Engine::Vec2 RelativeToViewSize(const Engine::Vec2& size);
    Engine::Vec2 ViewToRelativePoint(const Engine::Vec2& point);
    Engine::Vec2 ViewToRelativeSize(const Engine::Vec2& size);

    /// Also takes a Vec3, without its z.
    Engine::Vec2 ScreenToViewPoint(const Engine::Vec2& point) const;
    Engine::Vec2 ScreenToViewSize(const Engine::Vec2& size) const;
    /// With the camera's z.
    Engine::Vec3 ViewToScreenPoint(const Engine::Vec2& point) const;
    Engine::Vec2 ViewToScreenSize(const Engine::Vec2& size) const;

    Engine::Vec2 TouchToViewPoint(const Engine::Vec2& point) const {
        return ScreenToViewPoint(TouchToScreenPoint(point));
    }
    Engine::Vec2 TouchToViewSize(const Engine::Vec2& size) const { return ScreenToViewSize(TouchToScreenSize(size)); }
    /// In render-texture mode the second camera is taken to show the drawn part of the texture over the whole screen.
    Engine::Vec3 TouchToWorldPoint(const Engine::Vec2& touchPos) const override;
    Engine::Vec3 WorldToScreenPoint(const Engine::Vec3& worldPos) const override;

    // Rectangles relative to another one count from its corner. An axis on which either has no size stays as it is.

    static Engine::Rect ConvertViewRectToRelative(const Engine::Rect& viewRect, const Engine::Rect& basicRect);
    static Engine::Rect ConvertRelativeRectToView(const Engine::Rect& relativeRect, const Engine::Rect& basicRect);
    /// The new rectangle, which with `isSizeOnly` keeps the old one's centre.
    static Engine::Rect ChangeRectFullyOrSizeOnly(const Engine::Rect& oldRect, const Engine::Rect& newRect,
                                                  bool isSizeOnly);

    /// Writes a PNG at the end of this frame; an empty path does nothing. For a few frames the scene shows only the
    /// exclusive object, when one is given, and the view is centred on `viewRect`, or on the bounds of that object's
    /// sprites, and just holds the whole of it.
    /// Shots that are asked for meanwhile follow in turn.
    void MakeScreenshot(const std::string& filePath, bool isRenderingOnAllCameras = false,
                        Engine::SceneObject* exclusiveObject = nullptr, bool isFittingAllExclusiveSprites = false,
                        int superSize = 1, const Engine::Rect& viewRect = {});

    static void Describe(Engine::Fields<OrthoCamera>& fields);

protected:
    void OnComponentIsLoading() override;
    void OnFrame(float seconds) override;

private:
    Engine::Vec2i PixelSize() const;
    /// The screen's pixels that show the camera's picture: its viewport, or in render-texture mode the second camera's.
    Engine::Rect ShownPixels() const;
    /// The view's units across one pixel of the screen, on either axis.
    float ViewUnitsPerPixel() const;
    void LoadRenderTexture();
    void LoadProjection();
    /// `reach` is how many view heights a wide view, or view widths an upright one, the screen spans.
    void FitBorders(float reach);
    void FitProjection();

    bool mIsRenderTexture = false;
    Engine::Vec2i mScreenSize{-1};  ///< At the last fit.
    float mAspectRatio = 1;
    Engine::Vec2 mViewCenter;
    float mViewHeight = 1;
    float mViewAngle = 0;
    float mViewScaleToScreen = 1;
    std::weak_ptr<const Screenshot> mLatestScreenshot;  ///< Expires with its routine.
};

}  // namespace Corvand::Visuals
