/*
 * Fits a view of a set height to the screen and converts points between the view and the other
 * spaces. UpdateScreen derives the aspect ratio and the scale from the pixel size; the scale and
 * the view height then meet in FitProjection, which sets the orthographic size and, in
 * render-texture mode, the drawn part of the texture. Loading has to settle the render-texture
 * mode first, since the pixel size and the projection depend on it. After that OnFrame follows
 * changes of the screen, and so does AspectRatio whenever a width is asked for.
 */
#include "framework/Visuals/Cameras/OrthoCamera.h"

#include <algorithm>
#include <utility>

#include "engine/Device/Device.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Destruction.h"
#include "framework/Visuals/Cameras/AutoScreenFitter.h"
#include "framework/Visuals/Cameras/CameraFit.h"
#include "framework/Visuals/Cameras/ClearFlagsImageEffect.h"
#include "framework/Visuals/Cameras/Screenshot.h"
#include "framework/Visuals/Sprites/FaderSprite.h"

namespace Corvand::Visuals {

using Engine::Device;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

namespace {

// Goes through the Vec3 version with a z of 0 over 0, which is dropped again on return.
Vec2 DivideOrZero(const Vec2& dividend, const Vec2& divisor) {
    return Engine::DivideOrZero(Vec3(dividend, 0), Vec3(divisor, 0));
}

Rect RectAround(const Vec2& center, const Vec2& size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

/// `converted` on the axes where both rectangles have a size, else `rect`.
Rect WhereBothHaveSize(const Rect& rect, const Rect& other, const Vec2& convertedMin, const Vec2& convertedSize) {
    // Each axis is chosen by itself, so a rectangle without a height can still have its x and
    // width converted.
    const glm::bvec2 hasSize{rect.Width > 0 && other.Width > 0, rect.Height > 0 && other.Height > 0};
    const Vec2 min = glm::mix(rect.Min(), convertedMin, hasSize);
    const Vec2 size = glm::mix(rect.Size(), convertedSize, hasSize);
    return {min.x, min.y, size.x, size.y};
}

float AspectOf(const Vec2& size) {
    // An empty size counts as square, which keeps zero out of later divisions.
    return size.x > 0 && size.y > 0 ? size.x / size.y : 1;
}

void FitBorder(AutoScreenFitter* border, bool isNeeded, const Rect& area) {
    if (!border) return;
    border->GetObject().SetActive(isNeeded);
    if (!isNeeded) return;
    border->ScreenArea = area;
    border->RefreshFitting();
}

}  // namespace

// Outside play this does nothing, and the aspect ratio stays as it was, 1 at first.
bool OrthoCamera::UpdateScreen(bool isForced) {
    if (!GetScene().IsPlaying()) return false;
    const Engine::Vec2i size = PixelSize();
    if (size == mScreenSize && !isForced) return false;
    // Stored even when the size is empty, so the fit runs as soon as a real size replaces it.
    mScreenSize = size;
    if (size.x <= 0 || size.y <= 0) return false;

    const float screen = AspectOf(size);
    const float core = ViewCoreSize.x > 0 && ViewCoreSize.y > 0 ? AspectOf(ViewCoreSize) : screen;
    // The view is never less extreme than the core. With a core of 2 on a screen of 1.5 the ratio
    // becomes 2 and the scale 2 / 1.5 = 1.33: the camera shows 1.33 view heights, whose width of
    // 1.33 * 1.5 = 2 heights just holds the view. With an upright core of 0.5 on a screen of 0.75
    // the ratio is 0.5, the scale stays 1 and the borders get a reach of 0.75 / 0.5 = 1.5 view
    // widths.
    mAspectRatio = core >= 1 ? std::max(screen, core) : std::min(screen, core);
    // Only a wide core wider than the screen pulls the camera back; an upright one already fits the screen's height.
    const float scale = (core >= 1 ? mAspectRatio / screen : 1) * ViewScale;
    SetViewScaleToScreen(scale);
    FitBorders(mAspectRatio >= 1 ? scale : scale * (screen / mAspectRatio));
    CountCameraChange();
    return true;
}

float OrthoCamera::AspectRatio() {
    // Refits first when the pixel size has changed, so asking for a ratio or a view width can move
    // borders and count a camera change.
    UpdateScreen();
    return mAspectRatio;
}

OrthoCamera::Orientations OrthoCamera::CurrentOrientation() const {
    const Engine::Orientation device = Device::Current().Orientation();
    // A square picture counts as portrait. Without a camera the device's own orientation decides.
    const bool isLandscape =
        Camera() ? PixelHeight() < PixelWidth()
                 : device == Engine::Orientation::LandscapeLeft || device == Engine::Orientation::LandscapeRight;
    return isLandscape ? Orientations::Landscape : Orientations::Portrait;
}

void OrthoCamera::SetClearFlagsImageEffect(bool isEnabled) {
    auto* effect = GetObject().GetComponent<ClearFlagsImageEffect>();
    if (effect && GetScene().IsPlaying()) effect->SetIsOn(isEnabled);
}

void OrthoCamera::SetViewPosition(const Vec2& viewPos) {
    if (!GetScene().IsPlaying()) return;
    mViewCenter = viewPos;
    // The camera keeps its z, so only the view's plane position changes.
    GetTransform().SetPosition({viewPos, GetTransform().Position().z});
}

void OrthoCamera::SetViewHeight(float viewHeight) {
    if (!GetScene().IsPlaying()) return;
    // Fitters and zoom layers have to hear of a zoom, which moves no transform.
    if (viewHeight != mViewHeight) CountCameraChange();
    mViewHeight = viewHeight;
    FitProjection();
}

void OrthoCamera::SetViewAngle(float viewAngle) {
    if (!GetScene().IsPlaying()) return;
    mViewAngle = viewAngle;
    GetTransform().SetLocalRotation(GetViewRotation());
}

void OrthoCamera::SetViewScaleToScreen(float scale) {
    if (!GetScene().IsPlaying()) return;
    mViewScaleToScreen = scale;
    FitProjection();
}

void OrthoCamera::SetViewTo(const Vec2& center, float height) {
    SetViewPosition(center);
    SetViewHeight(height);
}

Rect OrthoCamera::GetViewRect(const Vec2& viewPos, float viewHeight) {
    return RectAround(viewPos, {GetViewWidth(viewHeight), viewHeight});
}

// The centre is converted as a point and the size as a length, because only points are counted
// from the middle of the shown pixels.
Rect OrthoCamera::GetViewRectOfSafeArea() const {
    const Rect area = Device::Current().SafeArea();
    return RectAround(ScreenToViewPoint(area.Center()), ScreenToViewSize(area.Size()));
}

// The camera draws from its object's position and turn; the scale of that object and its parents does not matter.

Vec3 OrthoCamera::ViewToWorldPoint(const Vec2& point) const {
    // Starts from the transform and not from mViewCenter, so the result follows the camera even
    // when something else has moved it.
    return GetTransform().Position() + ViewToWorldSize(point);
}

Vec3 OrthoCamera::ViewToWorldSize(const Vec2& size) const {
    return GetTransform().Rotation() * Vec3(size, 0);
}

Vec2 OrthoCamera::WorldToViewPoint(const Vec3& point) const {
    return WorldToViewSize(point - GetTransform().Position());
}

Vec2 OrthoCamera::WorldToViewSize(const Vec3& size) const {
    // For a unit quaternion the conjugate is the inverse, so this undoes ViewToWorldSize. The
    // depth along the camera's axis is dropped.
    return glm::conjugate(GetTransform().Rotation()) * size;
}

Vec2 OrthoCamera::RelativeToViewPoint(const Vec2& point) {
    // Both spaces count from the view's centre, so points convert like sizes. In a view 10 high
    // with a ratio of 2, the relative point (0.5, 0.5) is the corner (10, 5).
    return RelativeToViewSize(point);
}

Vec2 OrthoCamera::RelativeToViewSize(const Vec2& size) {
    return size * Vec2(GetViewWidth(), mViewHeight);
}

Vec2 OrthoCamera::ViewToRelativePoint(const Vec2& point) {
    return ViewToRelativeSize(point);
}

Vec2 OrthoCamera::ViewToRelativeSize(const Vec2& size) {
    // A view without height gives 0 instead of a division by zero.
    return DivideOrZero(size, {GetViewWidth(), mViewHeight});
}

Vec2 OrthoCamera::ScreenToViewPoint(const Vec2& point) const {
    // With 2000 x 1000 shown pixels, a view height of 10 and a scale of 1, a pixel is 0.01 units
    // wide, so the screen point (1500, 500) is (5, 0) in the view.
    return ScreenToViewSize(point - ShownPixels().Center());
}

Vec2 OrthoCamera::ScreenToViewSize(const Vec2& size) const {
    return size * ViewUnitsPerPixel();
}

Vec3 OrthoCamera::ViewToScreenPoint(const Vec2& point) const {
    return {ViewToScreenSize(point) + ShownPixels().Center(), GetTransform().Position().z};
}

Vec2 OrthoCamera::ViewToScreenSize(const Vec2& size) const {
    return DivideOrZero(size, Vec2(ViewUnitsPerPixel()));
}

float OrthoCamera::ViewUnitsPerPixel() const {
    // The picture's height shows the view's height times the scale, borders included.
    return mViewScaleToScreen * mViewHeight / std::max(ShownPixels().Height, 1.0f);
}

Vec3 OrthoCamera::TouchToWorldPoint(const Vec2& touchPos) const {
    if (!mIsRenderTexture || !Camera()) return PureCamera::TouchToWorldPoint(touchPos);
    const Rect shown = Camera()->PixelRect();
    // Both axes are multiplied by the height, because touch positions are measured in picture
    // heights from the corner. If the drawn part starts at (100, 0) and is 800 high, the touch
    // (0.5, 0.5) is the texture's pixel (500, 400).
    return Camera()->ScreenToWorldPoint({shown.Min() + touchPos * shown.Height, 0});
}

Vec3 OrthoCamera::WorldToScreenPoint(const Vec3& worldPos) const {
    if (!mIsRenderTexture || !Camera()) return PureCamera::WorldToScreenPoint(worldPos);
    // The inverse of TouchToWorldPoint: the texture's pixels that the screen shows are its drawn part.
    const Rect shown = Camera()->PixelRect();
    const Vec3 inTexture = Camera()->WorldToScreenPoint(worldPos);
    const Vec2 touch = DivideOrZero(Vec2(inTexture) - shown.Min(), Vec2(shown.Height));
    return {TouchToScreenPoint(touch), inTexture.z};
}

Rect OrthoCamera::ConvertViewRectToRelative(const Rect& viewRect, const Rect& basicRect) {
    // A rectangle {5, 5, 2, 4} in a basic one of {0, 0, 10, 20} becomes {0.5, 0.25, 0.2, 0.2};
    // ConvertRelativeRectToView turns it back.
    return WhereBothHaveSize(viewRect, basicRect, DivideOrZero(viewRect.Min() - basicRect.Min(), basicRect.Size()),
                             DivideOrZero(viewRect.Size(), basicRect.Size()));
}

Rect OrthoCamera::ConvertRelativeRectToView(const Rect& relativeRect, const Rect& basicRect) {
    return WhereBothHaveSize(relativeRect, basicRect, basicRect.Min() + relativeRect.Min() * basicRect.Size(),
                             relativeRect.Size() * basicRect.Size());
}

Rect OrthoCamera::ChangeRectFullyOrSizeOnly(const Rect& oldRect, const Rect& newRect, bool isSizeOnly) {
    // An old rectangle without an area has no centre worth keeping, so the new one is taken whole.
    // Otherwise an old {0, 0, 10, 10} and a new {50, 50, 4, 4} give {3, 3, 4, 4}.
    if (!isSizeOnly || oldRect.Width <= 0 || oldRect.Height <= 0) return newRect;
    return WhereBothHaveSize(newRect, oldRect, oldRect.Center() - newRect.Size() / 2.0f, newRect.Size());
}

void OrthoCamera::MakeScreenshot(const std::string& filePath, bool isRenderingOnAllCameras,
                                 Engine::SceneObject* exclusiveObject, bool isFittingAllExclusiveSprites, int superSize,
                                 const Rect& viewRect) {
    if (filePath.empty()) return;
    LoadComponent();
    auto shot = std::make_shared<const Screenshot>(Screenshot{filePath, isRenderingOnAllCameras, exclusiveObject,
                                                              isFittingAllExclusiveSprites, superSize, viewRect});
    // The member holds the newest shot only weakly and the routine owns it. Each routine also
    // receives the shot before its own, whose expiry tells that the earlier routine is done.
    auto earlier = std::exchange(mLatestScreenshot, shot);
    StartRoutine(TakeScreenshot(*this, std::move(shot), std::move(earlier)));
}

void OrthoCamera::Describe(Engine::Fields<OrthoCamera>& fields) {
    fields.Inherit<PureCamera>();
    fields.Add("ViewDesignSize", &OrthoCamera::ViewDesignSize);
    fields.Add("ViewCoreSize", &OrthoCamera::ViewCoreSize);
    fields.Add("ViewBlackoutBorderP", &OrthoCamera::ViewBlackoutBorderP);
    fields.Add("ViewBlackoutBorderN", &OrthoCamera::ViewBlackoutBorderN);
    fields.Add("ViewScale", &OrthoCamera::ViewScale);
    fields.Add("FaderSprite", &OrthoCamera::FaderSprite);
    fields.Add("IsRenderTextureOn", &OrthoCamera::IsRenderTextureOn);
    fields.Add("RenderTextureCamera", &OrthoCamera::RenderTextureCamera);
    fields.Add("RenderTextureRenderer", &OrthoCamera::RenderTextureRenderer);
    fields.Add("RenderTextureRendererPos", &OrthoCamera::RenderTextureRendererPos);
    fields.Add("RenderTextureRendererSize", &OrthoCamera::RenderTextureRendererSize);
    fields.Add("RenderTexture", &OrthoCamera::RenderTexture);
    fields.Add("IsClearFlagsImageEffectOn", &OrthoCamera::IsClearFlagsImageEffectOn);
    fields.Add("xNoLimits", &OrthoCamera::xNoLimits);
    fields.Add("xNoControl", &OrthoCamera::xNoControl);
    fields.AddOperation("SetViewHeight", &OrthoCamera::SetViewHeight);
    fields.AddOperation("SetViewAngle", &OrthoCamera::SetViewAngle);
    fields.AddOperation("SetClearFlagsImageEffect", &OrthoCamera::SetClearFlagsImageEffect);
}

void OrthoCamera::OnComponentIsLoading() {
    PureCamera::OnComponentIsLoading();
    // The steps below rely on this check: LoadRenderTexture uses the camera without testing it
    // again.
    if (!Camera() || !Camera()->IsOrthographic) throw Engine::Error("Please switch camera to Orthographic projection!");
    SetClearFlagsImageEffect(IsClearFlagsImageEffectOn);
    // Has to come before LoadProjection, which reads the mode and the surface size that are
    // settled here.
    LoadRenderTexture();
    LoadProjection();
    if (FaderSprite) FaderSprite->LoadComponent();
}

void OrthoCamera::OnFrame(float seconds) {
    PureCamera::OnFrame(seconds);
    UpdateScreen();
}

Engine::Vec2i OrthoCamera::PixelSize() const {
    // In render-texture mode the main camera's pixels are those of the texture, so the screen's
    // shape has to come from the second camera.
    const Engine::Camera* camera = mIsRenderTexture ? RenderTextureCamera.Get() : Camera();
    return camera ? Engine::Vec2i(camera->PixelWidth(), camera->PixelHeight()) : Device::Current().ScreenSize();
}

Rect OrthoCamera::ShownPixels() const {
    const Engine::Camera* camera = mIsRenderTexture ? RenderTextureCamera.Get() : Camera();
    if (camera) return camera->PixelRect();
    const Vec2 screen(Device::Current().ScreenSize());
    return {0, 0, screen.x, screen.y};
}

void OrthoCamera::LoadRenderTexture() {
    // All four parts are needed. If one is missing, the camera draws without the texture, and the
    // second camera and its surface are destroyed.
    mIsRenderTexture = IsRenderTextureOn && RenderTexture && RenderTextureCamera && RenderTextureRenderer;
    Camera()->TargetTexture = mIsRenderTexture ? RenderTexture : nullptr;
    if (!mIsRenderTexture) {
        RenderTextureRenderer = Common::Toolkit::Destroy(RenderTextureRenderer);
        RenderTextureCamera = Common::Toolkit::Destroy(RenderTextureCamera);
        return;
    }

    RenderTextureCamera->GetObject().SetActive(true);
    RenderTextureRenderer->GetObject().SetActive(true);
    RenderTextureCamera->GetTransform().SetPosition(RenderTextureRendererPos);
    Engine::Transform& surface = RenderTextureRenderer->GetTransform();
    surface.SetPosition(RenderTextureRendererPos +
                        Vec3(0, 0, RenderTextureCamera->NearClip + RenderTextureRendererSize.z));

    // The square surface takes the texture's shape.
    const float aspect = AspectOf(RenderTexture->Size());
    // The longer side keeps its length: a ratio of 2 gives a scale of (1, 0.5, 0.5), a ratio of
    // 0.5 gives (0.5, 1, 1).
    const Vec3 scale = aspect < 1 ? Vec3(aspect, 1, 1) : Vec3(1, 1 / aspect, 1 / aspect);
    surface.SetLocalScale(scale);
    // From here on the field holds the fitted size, which FitProjection reads. It is multiplied in
    // place, so this must run just once for a configured size.
    RenderTextureRendererSize *= Vec3(scale.x, scale.y, 1);
}

void OrthoCamera::LoadProjection() {
    // Written as a negation so that NaN is refused as well as zero and negative sizes.
    if (!(ViewDesignSize.x > 0)) throw Engine::Error("Wrong parameter:ViewDesignSize.x");
    if (!(ViewDesignSize.y > 0)) throw Engine::Error("Wrong parameter:ViewDesignSize.y");
    for (AutoScreenFitter* border : {ViewBlackoutBorderP.Get(), ViewBlackoutBorderN.Get()}) {
        if (!border) continue;
        border->LoadAllComponents();
        // Borders start hidden; the forced update at the end shows them if the shape calls for it.
        border->GetObject().SetActive(false);
    }
    SetViewTo(GetTransform().Position(), ViewDesignSize.y);
    SetViewAngle(0);
    SetViewScaleToScreen(1);
    // Forced, because an earlier call may already have stored this pixel size, and the fit would
    // then be skipped.
    UpdateScreen(true);
}

void OrthoCamera::FitBorders(float reach) {
    // What the screen spans beyond the view is split evenly between both sides. A reach of 1.5
    // gives bands of 0.25, in shares of the view, where 0 to 1 is the view itself. At a reach of 1
    // or less nothing lies beyond it and both borders are turned off.
    const float band = (reach - 1) / 2;
    const bool isWide = mAspectRatio >= 1;
    FitBorder(ViewBlackoutBorderN, reach > 1, isWide ? Rect{0, -band, 1, band} : Rect{-band, 0, band, 1});
    FitBorder(ViewBlackoutBorderP, reach > 1, isWide ? Rect{0, 1, 1, band} : Rect{1, 0, band, 1});
}

void OrthoCamera::FitProjection() {
    if (!Camera()) return;
    // The orthographic size is half the height shown, hence the division by 2.
    Camera()->OrthographicSize = mViewScaleToScreen * mViewHeight / 2;
    if (!mIsRenderTexture || !RenderTexture || !RenderTextureCamera) return;

    // The largest part of the texture that has the screen's shape is drawn, and just that part is shown.
    Camera()->Viewport = CameraFit::CropToAspectRatio(AspectOf(PixelSize()), AspectOf(RenderTexture->Size()));
    // The second camera must show only the drawn share of the surface: with a surface 5 high and a
    // viewport height of 0.5, its size is 5 * 0.5 / 2 = 1.25.
    RenderTextureCamera->OrthographicSize = RenderTextureRendererSize.y * Camera()->Viewport.Height / 2;
}

}  // namespace Corvand::Visuals
