/*
 * Loads small scenes around an OrthoCamera and checks the camera, the components that follow it
 * and its screenshots, against numbers worked out by hand or pixels that were really drawn. A test
 * puts screen size and assets in place first, then calls Start, which loads the scene and steps it
 * once, so the first checks already see a camera that has run. Later changes go through the
 * camera's setters, followed by a step, a refresh or a draw where the result depends on one. Tests
 * with several set-ups call Restart and register the components again before each load. Pictures
 * count their rows from the bottom, as screen points do.
 */
#include <fstream>
#include <tuple>

#include <fmt/format.h>

#include "engine/Rendering/RenderTexture.h"
#include "framework/Panel/PanelCanvas.h"
#include "framework/Visuals/Cameras/AutoScreenFitter.h"
#include "framework/Visuals/Sprites/AnySprite.h"
#include "tests/Support/Drawing.h"
#include "tests/Support/TemporaryFolder.h"
#include "tests/framework/Visuals/CameraSceneTest.h"

namespace Corvand::Visuals {
namespace {

using namespace Testing;
using Engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Base of the parameterized suites below as well, so the helpers here serve both the plain tests
// and those that run once for each listed value.
class OrthoCameraTest : public CameraSceneTest {
protected:
    Engine::Transform& At(std::string_view path) { return ObjectAt(path).GetTransform(); }

    // Reads the whole file into memory before decoding it. A file that cannot be opened gives an
    // empty list of bytes, so a screenshot that was never written shows up at the decoding and not
    // at the opening.
    static Engine::Image ReadImage(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return Engine::DecodeImage(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {})).value();
    }

    /// A red square that the camera draws into the texture Target of `size`, which /Viewer shows on a quad far below;
    /// `cameraFields` are added to the camera's own.
    void StartDrawingIntoATexture(const std::string& size, const std::string& cameraFields,
                                  const std::string& objects = "") {
        // Added before Start, because the scene that Start loads refers to Target by name. The
        // OrthoCamera braces are left open in the text below: `cameraFields` has to begin with a
        // comma and close them with " }". Whatever follows that brace becomes a field of the
        // camera's object itself, which is how a caller can add a scale.
        Scene().Assets().AddFile("RenderTextures/Target.yaml", "Size: " + size);
        Start(R"(
  - { name: Viewer, Camera: { IsOrthographic: true, Clear: Color, Depth: 1 } }
  - { name: Surface, MeshFilter: { Mesh: Quad }, MeshRenderer: { Material: { Shader: Unlit, _MainTex: Target } } }
  - { from: Visuals/Square, position: [8, 3], scale: 2, PureSprite: { Color: "#FF0000" } }
)" + objects,
              "OrthoCamera: { IsRenderTextureOn: true, RenderTexture: Target, RenderTextureCamera: /Viewer, "
              "RenderTextureRenderer: /Surface, RenderTextureRendererPos: [0, -500, 0], RenderTextureRendererSize: 1" +
                  cameraFields);
    }
};

// A wide core is the narrowest shape the view may take and an upright core the widest. The
// leftover screen goes to the borders, while a screen beyond the core in the other direction is
// simply filled. A core with no height sets no limit, so the view takes the screen's own shape.
TEST_F(OrthoCameraTest, KeepsTheCoreShapeAndLaysBordersBesideIt) {
    Start(R"(
  - { name: P, AutoScreenFitter: { IsConstrainSource: false } }
  - { name: N, AutoScreenFitter: { IsConstrainSource: false } }
)",
          "OrthoCamera: { ViewBlackoutBorderP: /P, ViewBlackoutBorderN: /N }");

    // First case: a view 10 high at 16:9 is 17.78 wide, and fitting that width on a 4:3 screen
    // takes a height of 13.33, hence the size 6.67. That leaves 1.67 above and below, with centres
    // at 5 + 0.83 = 5.83. Cases without border values expect both borders to be switched off.
    const struct {
        Vec2 Core;
        Engine::Vec2i Screen;
        float Aspect, Size;
        Vec2 BorderAt, BorderSize;
    } cases[] = {
        {{16, 9}, {400, 300}, 16.0f / 9, 20.0f / 3, {0, 35.0f / 6}, {160.0f / 9, 10.0f / 6}},
        {{16, 9}, {400, 200}, 2, 5},
        {{1, 2}, {300, 300}, 0.5f, 5, {3.75f, 0}, {2.5f, 10}},
        {{9, 16}, {320, 180}, 0.5625f, 5, {5.850694f, 0}, {6.076389f, 10}},
        {{1, 2}, {100, 400}, 0.25f, 5},
        {{1, 0}, {300, 100}, 3, 5},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(Engine::ToString(Vec2(test.Screen)));
        // No frame is stepped between these two changes and the checks, so the camera has to
        // answer with the new core and screen at once.
        Camera().ViewCoreSize = test.Core;
        Device().SetScreenSize(test.Screen);
        EXPECT_FLOAT_EQ(Camera().AspectRatio(), test.Aspect);
        EXPECT_FLOAT_EQ(Camera().Camera()->OrthographicSize, test.Size);
        // P lies on the positive side, right or top, and N mirrors it, so one expected position
        // serves both once its sign is turned.
        for (const auto& [name, side] : {std::pair{"P", 1.0f}, {"N", -1.0f}}) {
            ASSERT_EQ(ObjectAt(name).IsActive(), test.BorderSize != Vec2());
            // An inactive border has no expected place, so its transform is not looked at.
            if (!ObjectAt(name).IsActive()) continue;
            EXPECT_THAT(Vec2(At(name).Position()), IsNearVector(test.BorderAt * side));
            EXPECT_THAT(Vec2(At(name).LocalScale()), IsNearVector(test.BorderSize));
        }
    }
}

// The parameter is the screen's size in pixels.
class UprightCoreTest : public OrthoCameraTest, public testing::WithParamInterface<Engine::Vec2i> {};

// A 9:16 core with red borders and a green square along its top, on phones held either way and on wide monitors.
TEST_P(UprightCoreTest, TheViewTakesTheScreensHeightAndTheBordersTheRest) {
    const Engine::Vec2i screen = GetParam();
    // The cast comes before the division, as dividing the integers would cut 320 / 180 down to 1.
    const float aspect = static_cast<float>(screen.x) / screen.y;
    Device().SetScreenSize(screen);
    Drawing drawing;
    Start(R"(
  - { from: Visuals/Square, name: P, PureSprite: { Color: "#FF0000" }, AutoScreenFitter: { IsConstrainSource: false } }
  - { from: Visuals/Square, name: N, PureSprite: { Color: "#FF0000" }, AutoScreenFitter: { IsConstrainSource: false } }
  - { from: Visuals/Square, position: [0, 4.5], PureSprite: { Color: "#00FF00" } }
)",
          "OrthoCamera: { ViewCoreSize: [9, 16], ViewBlackoutBorderP: /P, ViewBlackoutBorderN: /N }");

    const Engine::Rect view = Camera().GetViewRectOfFullScreen();
    EXPECT_THAT(Numbers(view), IsNear(-2.8125f, -5, 5.625f, 10));
    // The width in pixels of one border: the view is screen.y * 9 / 16 wide and the rest is
    // halved. At 320 by 180 that is (320 - 101.25) / 2 = 109.375, and at 90 by 160 it is 0.
    const float left = (screen.x - screen.y * 0.5625f) / 2;
    // The third number is the depth of the camera's own position, -10 here, and not a distance
    // from the camera.
    EXPECT_THAT(Camera().ViewToScreenPoint(view.Min()), IsNear(left, 0, -10));
    EXPECT_THAT(Camera().ViewToScreenPoint(view.Max()), IsNear(screen.x - left, screen.y, -10));
    EXPECT_THAT(Camera().ScreenToViewPoint(Vec2(screen)), IsNear(5 * aspect, 5));
    // Going from touch to world by way of the view has to agree with the direct conversion.
    EXPECT_THAT(Camera().ViewToWorldPoint(Camera().TouchToViewPoint({0.1f, 0.9f})),
                IsNearVector(Camera().TouchToWorldPoint({0.1f, 0.9f})));
    Device().SetSafeArea({0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)});
    // The safe area is measured on the whole screen, borders included, so it may be wider than the
    // view: at 320 by 180 it spans 17.78 units where the view has 5.625.
    EXPECT_THAT(Numbers(Camera().GetViewRectOfSafeArea()), IsNear(-5 * aspect, -5, 10 * aspect, 10));

    const Engine::Image picture = drawing.Draw();
    const int middle = screen.y / 2;
    // The green square covers heights 4 to 5, and the view ends at 5, so two pixels below the
    // screen's top must be green.
    EXPECT_THAT(picture.At(screen.x / 2, screen.y - 2), IsColor(0, 255, 0)) << "the view's top is the screen's";
    // Just inside the view's left and right edges nothing is drawn, so the background colour has
    // to show there; a border that reached too far would turn these pixels red.
    EXPECT_THAT(picture.At(static_cast<int>(left) + 2, middle), IsColor(45, 42, 110));
    EXPECT_THAT(picture.At(static_cast<int>(screen.x - left) - 3, middle), IsColor(45, 42, 110));
    // Without room for a border there is nothing left to sample, and left - 2 would fall outside
    // the picture.
    if (left < 2) return;
    for (const int x : {0, static_cast<int>(left) - 2, static_cast<int>(screen.x - left) + 1, screen.x - 1})
        EXPECT_THAT(picture.At(x, middle), IsColor(255, 0, 0)) << "a border at " << x;
}

// The first screen has exactly the core's shape and leaves no borders. The others leave 15,
// 109.375 and 159.375 pixels on each side.
INSTANTIATE_TEST_SUITE_P(Screens, UprightCoreTest,
                         testing::Values(Engine::Vec2i(90, 160), Engine::Vec2i(120, 160), Engine::Vec2i(320, 180),
                                         Engine::Vec2i(420, 180)));

/// Counts the pixels of `picture` in [min, max) that are, or are not, red.
int CountPixels(const Engine::Image& picture, const Engine::Vec2i& min, const Engine::Vec2i& max, bool isRed) {
    // The range is not clamped here, so callers keep it within the picture. An empty range counts
    // 0.
    int count = 0;
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            const Engine::Color32 pixel = picture.At(x, y);
            // The comparison adds 1 when the pixel's redness equals `isRed`, so one loop serves
            // both questions. A blended edge pixel that misses any of the three limits counts as
            // not red, which is why callers keep a few pixels clear of edges.
            count += ((pixel.R > 200 && pixel.G < 50 && pixel.B < 50) == isRed);
        }
    }
    return count;
}

// The borders of a 9:16 core on a wide screen cover just the screen beside the view, at any view angle.
TEST_F(OrthoCameraTest, TheBordersTurnWithTheView) {
    Device().SetScreenSize({320, 180});
    Drawing drawing;
    Start(R"(
  - { from: Visuals/Square, name: P, PureSprite: { Color: "#FF0000" }, AutoScreenFitter: { IsConstrainSource: false } }
  - { from: Visuals/Square, name: N, PureSprite: { Color: "#FF0000" }, AutoScreenFitter: { IsConstrainSource: false } }
)",
          "OrthoCamera: { ViewCoreSize: [9, 16], ViewBlackoutBorderP: /P, ViewBlackoutBorderN: /N }");
    // The view is 101.25 pixels wide, from 109.375 to 210.625; a pixel is kept clear of each edge.
    for (const float angle : {0.0f, 30.0f, 90.0f, -135.0f}) {
        SCOPED_TRACE(angle);
        Camera().SetViewAngle(angle);
        Step(2);
        const Engine::Image picture = drawing.Draw();
        // Asking for pixels that are not red and expecting none proves the whole strip is covered;
        // sampling a few points could miss a wedge left open at a slanted angle.
        EXPECT_EQ(CountPixels(picture, {0, 0}, {108, 180}, false), 0) << "bare on the left";
        EXPECT_EQ(CountPixels(picture, {212, 0}, {320, 180}, false), 0) << "bare on the right";
        EXPECT_EQ(CountPixels(picture, {111, 0}, {209, 180}, true), 0) << "covered in the view";
    }
}

// A fitter over the middle quarter of the view covers just that part of the picture, under any parent and view angle.
// An uneven parent scale is only met square to the view, where it need not skew the object.
TEST_F(OrthoCameraTest, AFittedObjectCoversItsAreaWhereverItSits) {
    Drawing drawing;
    Start(R"(
  - name: Parent
    position: [3, -1, 2]
    children:
      - { from: Visuals/Square, name: Fitted, PureSprite: { Color: "#FF0000" },
          AutoScreenFitter: { IsConstrainSource: false, ScreenArea: [0.25, 0.25, 0.5, 0.5] } }
)");
    // Each case sets the camera's angle, the parent's turn and scale, whether the parent hangs
    // below the camera, and the camera's scale. Negative scales mirror the object, which must
    // still cover the same area.
    const struct {
        float ViewAngle;
        Engine::Vec3 ParentTurn, ParentScale;
        bool IsBelowCamera = false;
        Engine::Vec3 CameraScale{1};  ///< Which the drawing ignores.
    } cases[] = {
        {30, {}, {1, 1, 1}, false, {2, 0.5f, 1}},
        {90, {}, {1, 1, 1}, true, {-1, 1, 1}},
        {0, {}, {1, 1, 1}},
        {30, {}, {1, 1, 1}},
        {90, {}, {1, 1, 1}},
        {0, {0, 0, 45}, {2, 2, 2}},
        {30, {0, 0, 45}, {2, 2, 2}},
        {0, {}, {2, 0.5f, 1}},
        {90, {}, {2, 0.5f, 1}},
        {30, {0, 0, 30}, {2, 0.5f, 1}},
        {0, {}, {-1, 1, 1}},
        {30, {}, {-1, 1, 1}},
        {30, {0, 0, 120}, {1, -2, 1}},
        {30, {}, {1, 1, 1}, true},
    };
    // Both are looked up once, ahead of the loop, because their paths from the root change while
    // the parent hangs below the camera.
    Engine::Transform& parent = At("Parent");
    auto& fitter = ComponentAt<AutoScreenFitter>("Parent/Fitted");
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("at {} below a parent turned {} and scaled {}{}, the camera scaled {}", test.ViewAngle,
                                 Engine::ToString(test.ParentTurn), Engine::ToString(test.ParentScale),
                                 test.IsBelowCamera ? ", itself below the camera" : "",
                                 Engine::ToString(test.CameraScale)));
        Camera().GetTransform().SetLocalScale(test.CameraScale);
        // Null takes the parent back out to the root after a case that put it below the camera.
        // Its turn and scale are set after the move, so they are the values of this case whatever
        // the move did to them.
        parent.SetParent(test.IsBelowCamera ? &Camera().GetTransform() : nullptr);
        parent.SetLocalEulerAngles(test.ParentTurn);
        parent.SetLocalScale(test.ParentScale);
        Camera().SetViewAngle(test.ViewAngle);
        // Comes last, since the fit depends on everything set above, and is asked for directly
        // because the loop steps no frame.
        fitter.RefreshFitting();

        // The area runs from 50 to 150 across and from 25 to 75 up the screen.
        const Engine::Image picture = drawing.Draw();
        // The view is 20 by 10 units on 200 by 100 pixels, and the area takes the middle half of
        // each axis. Two pixels on either side of its edges are left out. The second check adds up
        // four strips, below, above, left and right, which together surround the area.
        EXPECT_EQ(CountPixels(picture, {52, 27}, {148, 73}, false), 0) << "bare in the area";
        EXPECT_EQ(CountPixels(picture, {0, 0}, {200, 23}, true) + CountPixels(picture, {0, 77}, {200, 100}, true) +
                      CountPixels(picture, {0, 23}, {48, 77}, true) + CountPixels(picture, {152, 23}, {200, 77}, true),
                  0)
            << "covered beside it";
    }
}

TEST_F(OrthoCameraTest, RefusesAWrongSetUp) {
    for (const auto& [camera, message] :
         {std::pair{"Camera: { IsOrthographic: false }", "Please switch camera to Orthographic projection!"},
          {"OrthoCamera: { ViewDesignSize: [0, 1] }", "Wrong parameter:ViewDesignSize.x"},
          {"OrthoCamera: { ViewDesignSize: [1, -1] }", "Wrong parameter:ViewDesignSize.y"}}) {
        // The fixture's constructor registered the components only once, so that is repeated after
        // each Restart, before the scene text that names them is loaded.
        Restart();
        RegisterComponents(Scene().Components());
        Start("", camera);
        // Exactly one error is expected for each set-up; a second one would fail the match as
        // well.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(OrthoCameraTest, TheScreensCornerIsTheViewsCornerAndConversionsInvert) {
    Start();
    // A height of 20 on a 2:1 screen makes the view 40 by 20, at 5 pixels to a unit. View points
    // count from the view's centre, so the screen's upper right corner is (20, 10) wherever the
    // camera stands.
    Camera().SetViewTo({3, 4}, 20);
    EXPECT_THAT(Camera().ScreenToViewPoint({200, 100}), IsNear(20, 10));
    // Touch points are pixels divided by the screen's height on both axes, so (2, 1) is the upper
    // right corner of a screen of 200 by 100.
    EXPECT_THAT(Camera().ViewToWorldPoint(Camera().TouchToViewPoint({2, 1})),
                IsNearVector(Camera().TouchToWorldPoint({2, 1})));
    // Relative points run from -0.5 to 0.5 across the view, with zero at its centre.
    EXPECT_THAT(Camera().RelativeToViewPoint({0.5f, -0.5f}), IsNear(20, -10));
    // This rectangle includes the camera's position: 3 - 20 = -17 and 4 - 10 = -6.
    EXPECT_THAT(Numbers(Camera().GetViewRectOfFullScreen()), IsNear(-17, -6, 40, 20));
    Device().SetSafeArea({20, 0, 180, 90});
    // The safe area's rectangle, in contrast, counts from the view's centre and leaves the
    // position out: 20 / 5 - 20 = -16 across, -10 at the bottom, and 180 / 5 by 90 / 5 in size.
    EXPECT_THAT(Numbers(Camera().GetViewRectOfSafeArea()), IsNear(-16, -10, 36, 18));

    Camera().SetViewAngle(30);
    // Going there and back has to return the same pixel while the view is turned, with the
    // camera's depth of -10 as the third number.
    EXPECT_THAT(Camera().ViewToScreenPoint(Camera().ScreenToViewPoint({30, 80})), IsNear(30, 80, -10));
    EXPECT_THAT(Camera().ViewToRelativePoint(Camera().RelativeToViewPoint({0.2f, 0.4f})), IsNear(0.2f, 0.4f));
}

/// World, screen, touch and relative points and sizes, and the safe area, against what the drawing camera shows there:
/// with each kind of core, on screens wider and narrower than it, at other scales, after a zoom, with the view turned,
/// with the camera's object scaled, which the drawing camera ignores, and when drawing into a texture.
TEST_F(OrthoCameraTest, ConversionsMatchWhatTheCameraShowsAtAnyScale) {
    const struct {
        Vec2 Core;
        Engine::Vec2i Screen;
        float ViewScale;
        const char* Texture;    ///< Its size, when the camera draws into one.
        const char* Pose = "";  ///< More of the camera object's fields.
    } cases[] = {
        {{16, 9}, {400, 300}, 1, nullptr},
        {{16, 9}, {400, 200}, 1, nullptr},
        {{4, 3}, {540, 960}, 1, nullptr},
        {{1, 1}, {100, 200}, 1, nullptr},
        {{1, 1}, {300, 100}, 1, nullptr},
        {{9, 16}, {320, 180}, 1, nullptr},
        {{9, 16}, {320, 180}, 2, nullptr},
        {{9, 16}, {90, 200}, 1.5f, nullptr},
        {{1, 0}, {320, 180}, 2, nullptr},
        {{16, 9}, {400, 300}, 0.5f, nullptr},
        {{3, 1}, {200, 100}, 1, "[256, 256]"},
        {{1, 1}, {200, 100}, 2, "[512, 128]"},
        {{1, 0}, {540, 960}, 1, nullptr},
        {{1, 0}, {200, 100}, 1, "[256, 256]"},
        {{1, 0}, {200, 100}, 1, nullptr, ", scale: [2, 0.5, 1]"},
        {{16, 9}, {400, 300}, 1, nullptr, ", scale: [-1, 1, 1]"},
        {{1, 0}, {200, 100}, 1, "[256, 256]", ", scale: [3, 3, 3]"},
        {{1, 1}, {400, 100}, 1, nullptr, ", Camera: { Viewport: [0.25, 0, 0.5, 1] }"},
        {{16, 9}, {300, 200}, 1, nullptr, ", Camera: { Viewport: [0.1, 0.2, 0.5, 0.6] }"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(Engine::ToString(test.Core) + " on " + Engine::ToString(Vec2(test.Screen)) + " at " +
                     std::to_string(test.ViewScale) + (test.Texture ? " into a texture" : "") + test.Pose);
        Restart();
        RegisterComponents(Scene().Components());
        // Set before Start, so that the camera already loads with this screen.
        Device().SetScreenSize(test.Screen);
        const std::string fields =
            fmt::format(", ViewCoreSize: [{}, {}], ViewScale: {}", test.Core.x, test.Core.y, test.ViewScale);
        if (test.Texture) {
            // `fields` is closed with a brace here and Pose comes after it, so Pose lands among
            // the fields of the camera's object and not in OrthoCamera.
            StartDrawingIntoATexture(test.Texture, fields + " }" + test.Pose);
            // Had the texture not been taken up, worldShownAt would treat pixels as the screen's
            // own and compare the wrong thing, so the test stops here.
            ASSERT_TRUE(Camera().IsRenderTexture());
        } else {
            Start("", "OrthoCamera: { ViewDesignSize: 10" + fields + " }" + test.Pose);
        }

        const Vec2 screen(test.Screen);
        // In a texture the camera draws the part that the screen shows, its height to the screen's height.
        const auto worldShownAt = [&](const Vec2& pixel) {
            // The reference for every check below is the engine's camera itself. With a texture, a
            // screen pixel is first scaled to the part drawn: if that part is 128 high and the
            // screen 100, a pixel at height 50 lies 64 above the part's lower edge.
            const Engine::Camera& drawing = *Camera().Camera();
            const Engine::Rect drawn = drawing.PixelRect();
            const Vec2 drawnPixel =
                Camera().IsRenderTexture() ? drawn.Min() + pixel * (drawn.Height / screen.y) : pixel;
            // Depth 0 puts the point level with the camera, which is also the depth at which the
            // conversions give their world points.
            return drawing.ScreenToWorldPoint({drawnPixel, 0});
        };
        // The view's axes are those that the drawing camera looks along, from where it stands.
        const Engine::Transform& eye = Camera().GetTransform();
        const auto viewShownAt = [&](const Vec2& pixel) {
            // The conjugate of a unit quaternion is its inverse, so this turns an offset in the
            // world into the camera's axes. The object's scale is left out on purpose: some cases
            // scale it, and the drawing takes no notice.
            return Vec2(glm::conjugate(eye.Rotation()) * (worldShownAt(pixel) - eye.Position()));
        };
        // Without a core and at scale 1 the view is the screen, so its corners are the screen's.
        const bool isViewTheScreen =
            test.Core.y <= 0 && test.ViewScale == 1 && Camera().Camera()->Viewport == Engine::Rect{0, 0, 1, 1};
        for (const auto& [zoom, angle] : {std::pair{1.0f, 0.0f}, {2.5f, 0.0f}, {1.0f, 30.0f}, {2.5f, 90.0f}}) {
            SCOPED_TRACE(fmt::format("zoom {} at {} degrees", zoom, angle));
            // The view's height is 10 or 25, and its centre lies away from the origin, so a
            // conversion that dropped the position would be seen.
            Camera().SetViewTo({3, -2}, 10 * zoom);
            Camera().SetViewAngle(angle);
            if (isViewTheScreen) {
                for (const Vec2& relative : {Vec2(0.5f), Vec2(-0.5f, 0.5f), Vec2(0.25f, -0.1f)}) {
                    // Adding 0.5 turns a relative point into a fraction of the screen: (-0.5, 0.5)
                    // becomes (0, 1), the upper left corner.
                    const Vec2 view = viewShownAt(screen * (relative + 0.5f));
                    EXPECT_THAT(Camera().RelativeToViewPoint(relative), IsNearVector(view));
                    EXPECT_THAT(Camera().ViewToRelativePoint(view), IsNearVector(relative));
                }
            }
            for (const Vec2& pixel : {Vec2(0), screen, screen * Vec2(0.25f, 0.8f)}) {
                const Vec2 view = viewShownAt(pixel);
                EXPECT_THAT(Camera().ScreenToViewPoint(pixel), IsNearVector(view)) << Engine::ToString(pixel);
                EXPECT_THAT(Camera().TouchToViewPoint(pixel / screen.y), IsNearVector(view));
                EXPECT_THAT(Camera().TouchToWorldPoint(pixel / screen.y), IsNearVector(worldShownAt(pixel)));
                EXPECT_THAT(Camera().ViewToWorldPoint(view), IsNearVector(worldShownAt(pixel)));
                EXPECT_THAT(Camera().WorldToViewPoint(worldShownAt(pixel)), IsNearVector(view));
                EXPECT_THAT(Camera().ViewToScreenPoint(view),
                            IsNearVector(Engine::Vec3(pixel, Camera().GetTransform().Position().z)));
            }
            const Vec2 size = screen * Vec2(0.5f, 0.25f);
            // A size is the difference of two points, so the camera's position cancels out and
            // only scale and turn are left.
            const Vec2 viewSize = viewShownAt(size) - viewShownAt(Vec2(0));
            EXPECT_THAT(Camera().ScreenToViewSize(size), IsNearVector(viewSize));
            EXPECT_THAT(Camera().TouchToViewSize(size / screen.y), IsNearVector(viewSize));
            EXPECT_THAT(Camera().ViewToScreenSize(viewSize), IsNearVector(size));
            // Unlike the view's size, this one turns with the camera: at 90 degrees the width lies
            // along the world's y axis.
            const Engine::Vec3 worldSize = worldShownAt(size) - worldShownAt(Vec2(0));
            EXPECT_THAT(Camera().ViewToWorldSize(viewSize), IsNearVector(worldSize));
            EXPECT_THAT(Camera().WorldToViewSize(worldSize), IsNearVector(viewSize));

            // Leaves out 5% of the height at the bottom but 10% at the top, so a rectangle flipped
            // upside down would not match.
            const Engine::Rect safeArea{screen.x * 0.1f, screen.y * 0.05f, screen.x * 0.8f, screen.y * 0.85f};
            Device().SetSafeArea(safeArea);
            const Engine::Rect shown =
                Engine::Rect::FromMinMax(viewShownAt(safeArea.Min()), viewShownAt(safeArea.Max()));
            EXPECT_THAT(Numbers(Camera().GetViewRectOfSafeArea()), IsNearVector(Numbers(shown)));
        }
    }
}

TEST_F(OrthoCameraTest, RectanglesConvertOnTheAxesThatHaveASize) {
    const Engine::Rect basic{10, 20, 100, 50};
    // Worked out on each axis: (60 - 10) / 100 = 0.5 and (30 - 20) / 50 = 0.2 for the corner, 25 /
    // 100 and 25 / 50 for the size.
    EXPECT_THAT(Numbers(OrthoCamera::ConvertViewRectToRelative({60, 30, 25, 25}, basic)),
                IsNear(0.5f, 0.2f, 0.25f, 0.5f));
    // The width is converted, 10 + 0.5 * 100 = 60 and 0.25 * 100 = 25. The height is 0, so that
    // axis passes through as given and y stays 7.
    EXPECT_THAT(Numbers(OrthoCamera::ConvertRelativeRectToView({0.5f, 7, 0.25f, 0}, basic)), IsNear(60, 7, 25, 0));
    // With the flag set, an axis that has a size keeps the basic centre: 60 - 20 / 2 = 50. The
    // axis of size 0 takes the position given, 2. Without the flag, the next check gets the new
    // rectangle back whole.
    EXPECT_THAT(Numbers(OrthoCamera::ChangeRectFullyOrSizeOnly(basic, {1, 2, 20, 0}, true)), IsNear(50, 2, 20, 0));
    EXPECT_THAT(Numbers(OrthoCamera::ChangeRectFullyOrSizeOnly(basic, {1, 2, 20, 4}, false)), IsNear(1, 2, 20, 4));
}

TEST_F(OrthoCameraTest, AFitterFollowsMovesAndZooms) {
    Start(
        "  - { name: Fitted, position: [0, 0, 3], AutoScreenFitter: { UnitSize: 2, Scale: [1, 1, 5], ScreenArea: [0.5, "
        "0, 0.5, 0.5] } }");
    Camera().SetViewPosition({100, 0});
    Step();
    // The area is the lower right quarter of a view of 20 by 10 centred on (100, 0), so it spans
    // 100 to 110 and -5 to 0. The fitter moves to its middle and keeps its own depth of 3.
    EXPECT_THAT(At("Fitted").Position(), IsNear(105, -2.5f, 3));
    Camera().SetViewHeight(20);
    Step();
    // The view is now 40 by 20 and the area 20 by 10. Both scales come to 20 / 2 = 10, the height
    // following the width's factor rather than its own 10 / 2 = 5, and z keeps the 5 given in
    // Scale.
    EXPECT_THAT(At("Fitted").LocalScale(), IsNear(10, 10, 5));
}

TEST_F(OrthoCameraTest, ZoomLayersFadeInAndHideWhatTheyCover) {
    Start(R"(
  - OrthoZoomLayers:
      Layers: [{ LayerObject: /Near }, {}, { LayerObject: /Far, VisibleHeight: 20, FadingOnViewHeight: 4 }]
  - { name: Near, position: [1, 0] }
  - { name: Far, position: [2, 0], PureSprite: {} }
)");
    // A hidden layer is moved 1000 to the right and stays active. Far is hidden below its height
    // of 20, fades in over the next 4, and once it is fully shown Near is hidden. At 21 it is
    // still fading, so both are in place. The empty layer in between must do no harm.
    for (const auto& [height, near, far] : {std::tuple{19, 1, 1002}, {30, 1001, 2}, {21, 1, 2}}) {
        Camera().SetViewHeight(height);
        Step();
        EXPECT_EQ(At("Near").Position().x, near) << height;
        EXPECT_EQ(At("Far").Position().x, far) << height;
    }
    // Relies on the loop ending at height 21: (21 - 20) / 4 = 0.25.
    EXPECT_EQ(ComponentAt<AnySprite>("Far").Transparency(), 0.25f);
}

TEST_F(OrthoCameraTest, CameraFitFitsPlainCameras) {
    Start(R"(
  - { name: Width, Camera: {}, CameraFit: { Value: 8 } }
  - { name: Angle, Camera: {}, CameraFit: { Fit: PerspectiveByFOV, Value: 90 } }
  - { name: Narrow, Camera: {}, CameraFit: { Fit: CropByAspectRatio } }
  - { name: Wide, Camera: {}, CameraFit: { Fit: CropByAspectRatio, Value: 4 } }
)");
    // On a 2:1 screen, a width of 8 needs a height of 4, and the size is half of that.
    EXPECT_FLOAT_EQ(ComponentAt<Engine::Camera>("Width").OrthographicSize, 2);
    // The value is the angle across, while FieldOfView is the upright one: 2 * atan(tan(45) / 2) =
    // 53.13 degrees.
    EXPECT_NEAR(ComponentAt<Engine::Camera>("Angle").FieldOfView, 53.13f, 0.01f);
    // With no Value the crop is square and takes the middle half of the screen's width. An aspect
    // of 4 is wider than the screen, so there the height is halved instead.
    EXPECT_THAT(Numbers(ComponentAt<Engine::Camera>("Narrow").Viewport), IsNear(0.25f, 0, 0.5f, 1));
    EXPECT_THAT(Numbers(ComponentAt<Engine::Camera>("Wide").Viewport), IsNear(0, 0.25f, 1, 0.5f));
}

// Each fit holds for the picture that the camera draws: its viewport, or the texture that it draws into.
TEST_F(OrthoCameraTest, CameraFitFitsWhatTheCameraDraws) {
    for (const char* where :
         {"", "Viewport: [0, 0, 0.5, 1], ", "Viewport: [0.1, 0.2, 0.3, 0.6], ", "TargetTexture: Tall, "}) {
        SCOPED_TRACE(where);
        Restart();
        RegisterComponents(Scene().Components());
        Device().SetScreenSize({200, 100});
        Scene().Assets().AddFile("RenderTextures/Tall.yaml", "Size: [64, 128]");
        // The doubled braces come out of fmt as single ones, and {0} puts the same fragment into
        // all three cameras. Each fragment that isn't empty ends with a comma, so other fields can
        // follow it.
        Start(fmt::format(R"(
  - {{ name: Width, Camera: {{ {0}IsOrthographic: true }}, CameraFit: {{ Value: 8 }} }}
  - {{ name: Angle, Camera: {{ {0} }}, CameraFit: {{ Fit: PerspectiveByFOV, Value: 90 }} }}
  - {{ name: Crop, Camera: {{ {0} }}, CameraFit: {{ Fit: CropByAspectRatio, Value: 1.5 }} }}
)",
                          where));
        // The world that the picture's left and right edges show, half way up.
        const auto edges = [&](const char* name, float depth) {
            const auto& camera = ComponentAt<Engine::Camera>(name);
            const Engine::Rect drawn = camera.PixelRect();
            return std::pair{camera.ScreenToWorldPoint({drawn.X, drawn.Center().y, depth}),
                             camera.ScreenToWorldPoint({drawn.X + drawn.Width, drawn.Center().y, depth})};
        };
        const auto [left, right] = edges("Width", 1);
        EXPECT_NEAR(glm::distance(left, right), 8, 1e-3f);
        // The depth has to be above 0: at the eye itself both points of a perspective camera would
        // coincide with it and the directions below would have no length.
        const auto [leftRay, rightRay] = edges("Angle", 1);
        const Engine::Vec3 eye = At("Angle").Position();
        const float cosine = glm::dot(glm::normalize(leftRay - eye), glm::normalize(rightRay - eye));
        EXPECT_NEAR(glm::degrees(std::acos(cosine)), 90, 0.01f);
        // To the whole pixels that the viewport is rounded to.
        const Engine::Camera& crop = ComponentAt<Engine::Camera>("Crop");
        // One row more or less changes the aspect by about 1.5 / Height. The Tall texture has 64
        // columns and would need 42.67 rows; with 43 the aspect is 1.488, well within the 0.035
        // allowed.
        EXPECT_NEAR(crop.Aspect(), 1.5f, 1.5f / crop.PixelRect().Height);
    }
}

/// A texture's size, and a core that the screen is at least as wide as.
class RenderTextureModeTest : public OrthoCameraTest,
                              public testing::WithParamInterface<std::tuple<const char*, const char*>> {};

/// The middle of the red pixels' bounds, in pixels from the picture's corner.
Vec2 CentreOfRed(const Engine::Image& picture) {
    // The bounds start inside out, so the first red pixel replaces both. With no red at all the
    // result would be the picture's middle, so a caller needs to know that there is some.
    Engine::Vec2i min(picture.Width, picture.Height), max(-1);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            if (CountPixels(picture, {x, y}, {x + 1, y + 1}, true) == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    // `max` is the last red pixel and not one past it, hence the 1: columns 170 to 189 give (170 +
    // 189 + 1) / 2 = 180.
    return Vec2(min + max + 1) / 2.0f;
}

TEST_P(RenderTextureModeTest, ShowsAndTouchesWhatDirectDrawingWould) {
    const auto [size, core] = GetParam();
    Drawing drawing;
    StartDrawingIntoATexture(size, std::string(", ViewCoreSize: ") + core + " }",
                             "  - { name: UI, Canvas: ~, PanelCanvas: ~ }\n");

    const Engine::Image picture = drawing.Draw();
    // At 10 pixels to a unit the square covers 170 to 190 across and 70 to 90 up. The samples stay
    // 3 pixels inside and 4 outside, clear of edges blurred by the texture's scaling. With the
    // core [1, 2] the view reaches only 2.5 to each side, yet the square beside it still has to be
    // drawn.
    EXPECT_THAT(picture.At(173, 73), IsColor(255, 0, 0));
    EXPECT_THAT(picture.At(187, 87), IsColor(255, 0, 0));
    EXPECT_THAT(picture.At(166, 80), IsColor(45, 42, 110));
    EXPECT_THAT(picture.At(180, 94), IsColor(45, 42, 110));
    // The touch is at pixel (180, 80), the square's centre, and the result lies at the camera's
    // depth.
    EXPECT_THAT(Camera().TouchToWorldPoint({1.8f, 0.8f}), IsNear(8, 3, -10));

    // Where the screen shows the square's centre, to a pixel that the texture's resampling may blur; the canvas's units
    // are the screen's pixels.
    const Vec2 shown = CentreOfRed(picture);
    EXPECT_LE(glm::distance(Vec2(Camera().WorldToScreenPoint({8, 3, 0})), shown), 1);
    EXPECT_LE(glm::distance(Vec2(ComponentAt<Panel::PanelCanvas>("UI").TransformNonUIToUI({8, 3, 0})), shown), 1);
}

// Runs each of the four textures with both cores, eight runs in all. One texture is wider in shape
// than the 2:1 screen and three are narrower.
INSTANTIATE_TEST_SUITE_P(Shapes, RenderTextureModeTest,
                         testing::Combine(testing::Values("[256, 256]", "[512, 128]", "[192, 128]", "[128, 256]"),
                                          testing::Values("[1, 1]", "[1, 2]")));

TEST_F(OrthoCameraTest, AnUnusedTextureCameraIsDestroyed) {
    // Turning the mode on is not enough: no RenderTexture is named, so the camera goes on drawing
    // directly and the second camera has no use.
    Start("  - { name: Viewer, Camera: {} }", "OrthoCamera: { IsRenderTextureOn: true, RenderTextureCamera: /Viewer }");
    EXPECT_FALSE(Camera().IsRenderTexture());
    EXPECT_EQ(Scene().Find("Viewer"), nullptr);
}

TEST_F(OrthoCameraTest, TheClearFlagsEffectBlendsFramesWhileItIsOn) {
    Drawing drawing;
    Start("", R"(Camera: { Background: "#FF0000" }, OrthoCamera: { IsClearFlagsImageEffectOn: true },
    ClearFlagsImageEffect: { BlitToPastMaterial: { Shader: Sprite, _Color: [1, 1, 1, 0.25] } })");
    Camera().Camera()->Background = {0, 0, 1};
    // The picture kept from before is still red, and the blue frame goes over it at an alpha of
    // 0.25: 255 * 0.75 = 191 red and 255 * 0.25 = 64 blue.
    EXPECT_THAT(drawing.Draw().At(5, 5), IsColor(191, 0, 64));
    Camera().SetClearFlagsImageEffect(false);
    EXPECT_THAT(drawing.Draw().At(5, 5), IsColor(0, 0, 255));
}

// The camera draws 200 of the texture's 400 columns, one to a screen pixel; the red square's left edge is at column
// 270.
TEST_F(OrthoCameraTest, TheClearFlagsEffectKeepsEveryPixelOfATexture) {
    Drawing drawing;
    StartDrawingIntoATexture("[400, 100]",
                             ", IsClearFlagsImageEffectOn: true }, "
                             "ClearFlagsImageEffect: { BlitToPastMaterial: { Shader: Sprite } }");

    const Engine::Image picture = drawing.Draw();
    // The part drawn begins at column 100, so screen pixel 170 shows column 270. Two neighbours
    // are checked with exact colours, so a copy shifted or smoothed by even part of a pixel would
    // fail.
    EXPECT_THAT(picture.At(169, 80), IsColor(45, 42, 110));
    EXPECT_THAT(picture.At(170, 80), IsColor(255, 0, 0));
}

TEST_F(OrthoCameraTest, AScreenshotIsolatesAnObjectAndRestoresTheScene) {
    Drawing drawing;
    const TemporaryFolder folder;
    // Cover lies nearer to the camera and is large enough to hide Subject, so Subject can only
    // show in the shot if Cover is left out of it.
    Start(R"(
  - name: Group
    children:
      - { from: Visuals/Square, name: Subject, position: [30, 2], scale: 2, PureSprite: { Color: "#FF0000" } }
      - { from: Visuals/Square, name: Cover, position: [0, 0, -1], scale: 100 }
  - { name: Off, active: false }
)");
    Camera().SetViewPosition({1, 1});

    // The second round also depends on the first having put the scene back.
    for (const int superSize : {1, 2}) {
        const std::string path = folder.Path() / "shot.png";
        Camera().MakeScreenshot(path, false, &ObjectAt("Group/Subject"), true, superSize);
        // Control is held from the moment of the request, and the log line is written then too,
        // before any frame is stepped. It gives the subject's centre and size.
        EXPECT_TRUE(Camera().xNoControl);
        EXPECT_THAT(Lines, Contains("Screen shot:30,2 - 2,2 : " + path));
        Step(3);

        const Engine::Image shot = ReadImage(path);
        ASSERT_EQ(shot.Width, 200 * superSize);
        // The shot frames the 2 by 2 subject by its height, so it shows 4 by 2 units at 50 pixels
        // each, and the subject covers columns 50 to 150. Column 45 shows the background, where
        // Cover would otherwise be.
        EXPECT_THAT(shot.At(55 * superSize, 2), IsColor(255, 0, 0));
        EXPECT_THAT(shot.At(45 * superSize, 2), IsColor(45, 42, 110));
        EXPECT_TRUE(ObjectAt("Group/Subject").IsActive());
        EXPECT_EQ(At("Group/Subject").SiblingIndex(), 0);
        // Putting the scene back must not switch on an object that was off before the shot.
        EXPECT_FALSE(ObjectAt("Off").IsActive());
        // The view is again the one set above, 20 by 10 around (1, 1).
        EXPECT_THAT(Numbers(Camera().GetViewRectOfFullScreen()), IsNear(-9, -4, 20, 10));
        EXPECT_FALSE(Camera().xNoControl);
    }

    Camera().MakeScreenshot(folder.Path(), true, &ObjectAt("Group/Subject"));
    Step(3);
    // The write fails, but the scene still has to be put back, so the subject is checked after the
    // error.
    EXPECT_EQ(TakeErrors().size(), 1u) << "a folder is no file";
    EXPECT_TRUE(ObjectAt("Group/Subject").IsActive());
}

// A fitted shot shows the whole of a bar, whichever of its sides is the tighter fit on a 2:1 screen, and whatever the
// scale of the camera's object, which the drawing ignores.
TEST_F(OrthoCameraTest, AFittedScreenshotHoldsTheWholeRectangle) {
    Drawing drawing;
    const TemporaryFolder folder;
    Start(R"(
  - { from: Visuals/Square, name: Wide, position: [30, 0], scale: [6, 1], PureSprite: { Color: "#FF0000" } }
  - { from: Visuals/Square, name: Tall, position: [60, 0], scale: [1, 4], PureSprite: { Color: "#FF0000" } }
)");
    const std::string path = folder.Path() / "shot.png";
    // Frames the shot by an object or by a rectangle, never both, so each way is tried alone. The
    // shots share one path, so each is read back before the next overwrites it.
    const auto shoot = [&](Engine::SceneObject* object, const Engine::Rect& viewRect = {}) {
        Camera().MakeScreenshot(path, false, object, object != nullptr, 1, viewRect);
        Step(3);
        return ReadImage(path);
    };
    for (const Engine::Vec3& cameraScale : {Engine::Vec3(1), Engine::Vec3(2, 0.5f, 1)}) {
        SCOPED_TRACE(Engine::ToString(cameraScale));
        Camera().GetTransform().SetLocalScale(cameraScale);
        // Both shots are taken before the loop's body first runs. The rectangle equals the bar's
        // own bounds, so the two pictures must pass the same checks.
        for (const Engine::Image& wide : {shoot(&ObjectAt("Wide")), shoot(nullptr, {27, -0.5f, 6, 1})}) {
            // Shown 6 by 3: the bar spans the width and the middle third of the height.
            EXPECT_EQ(CountPixels(wide, {0, 35}, {200, 65}, false), 0);
            // At 33.3 pixels to a unit the bar covers rows 33.3 to 66.7; the rows next to its
            // edges are left out of both counts.
            EXPECT_EQ(CountPixels(wide, {0, 0}, {200, 31}, true) + CountPixels(wide, {0, 69}, {200, 100}, true), 0);
        }
        // At 25 pixels to a unit this bar covers columns 87.5 to 112.5. The bars stand 30 apart,
        // so neither enters the other's picture even when no object is singled out.
        for (const Engine::Image& tall : {shoot(&ObjectAt("Tall")), shoot(nullptr, {59.5f, -2, 1, 4})}) {
            // Shown 8 by 4: the bar spans the height and the middle eighth of the width.
            EXPECT_EQ(CountPixels(tall, {90, 0}, {110, 100}, false), 0);
            EXPECT_EQ(CountPixels(tall, {0, 0}, {86, 100}, true) + CountPixels(tall, {114, 0}, {200, 100}, true), 0);
        }
        // The shots must leave no trace in the view, which would otherwise carry over to the next
        // camera scale.
        EXPECT_THAT(Numbers(Camera().GetViewRectOfFullScreen()), IsNear(-10, -5, 20, 10));
    }
}

TEST_F(OrthoCameraTest, ScreenshotsThatAreAskedForTogetherFollowInTurn) {
    Drawing drawing;
    const TemporaryFolder folder;
    Start(R"(
  - { from: Visuals/Square, name: Red, position: [30, 0], PureSprite: { Color: "#FF0000" } }
  - { from: Visuals/Square, name: Green, position: [60, 0], PureSprite: { Color: "#00FF00" } }
)");
    // Both requests are made before any frame is stepped, so the second has to wait for the first.
    // The six steps give each shot the three that a single one gets elsewhere.
    for (const char* name : {"Red", "Green"})
        Camera().MakeScreenshot(folder.Path() / name, false, &ObjectAt(name), true);
    Step(6);

    EXPECT_THAT(ReadImage(folder.Path() / "Red").At(100, 50), IsColor(255, 0, 0));
    EXPECT_THAT(ReadImage(folder.Path() / "Green").At(100, 50), IsColor(0, 255, 0));
    // The view from before both shots must return; had the second remembered the view while the
    // first was framing Red, the camera would end up there.
    EXPECT_THAT(Numbers(Camera().GetViewRectOfFullScreen()), IsNear(-10, -5, 20, 10));
    EXPECT_FALSE(Camera().xNoControl);
}

}  // namespace
}  // namespace Corvand::Visuals
