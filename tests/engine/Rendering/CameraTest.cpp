/*
 * Checks the camera's conversions between screen, viewport and world, first against numbers worked
 * out by hand and then against the pixels that are really drawn. Further tests feed it useless
 * settings, choose the main camera, and fit the sun's shadow view around a viewer. Points compare
 * with a small tolerance, since the conversions go through matrices in floating point.
 */
#include <fmt/format.h>

#include "engine/Rendering/Camera.h"
#include "tests/Support/Drawing.h"
#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

using CameraTest = Testing::SceneTest;

MATCHER_P(IsNear, expected, ToString(expected)) {
    *result_listener << ToString(arg);
    return glm::distance(arg, expected) < 0.01f;
}

TEST_F(CameraTest, ConvertsBetweenScreenAndWorld) {
    // The viewport is the right half of the screen, pixels 200 to 400, so its aspect is 2. The
    // turn by 90 degrees makes the camera look along +x with its right towards -z. The odd scale
    // must not count.
    Device().SetScreenSize({400, 100});
    Camera& camera = Create<Camera>();
    camera.Viewport = {0.5f, 0, 0.5f, 1};
    camera.FieldOfView = 90;
    camera.GetTransform().SetPosition({1, 2, 3});
    camera.GetTransform().SetEulerAngles({0, 90, 0});
    camera.GetTransform().SetLocalScale({0, 7, 7});

    // At distance 10 a field of view of 90 degrees reaches 10 up and 20 sideways, so the top right
    // corner is (1 + 10, 2 + 10, 3 - 20).
    EXPECT_THAT(camera.ScreenToWorldPoint({400, 100, 10}), IsNear(Vec3(11, 12, -17)));
    EXPECT_THAT(camera.WorldToScreenPoint({11, 12, -17}), IsNear(Vec3(400, 100, 10)));
    // The ray starts on the near plane, 0.3 ahead of the camera, and at the top edge it has risen
    // by the same 0.3.
    EXPECT_THAT(camera.ScreenPointToRay({300, 100}).Origin, IsNear(Vec3(1.3f, 2.3f, 3)));
    EXPECT_THAT(camera.ScreenPointToRay({300, 100}).Direction, IsNear(glm::normalize(Vec3(1, 1, 0))));

    camera.IsOrthographic = true;
    // The lower left corner is now 5 below and 10 to the left of the axis at any depth, which
    // gives y = 2 - 5 and z = 3 + 10.
    EXPECT_THAT(camera.ScreenToWorldPoint({200, 0, 10}), IsNear(Vec3(11, -3, 13)));
    EXPECT_THAT(camera.ScreenPointToRay({200, 0}).Direction, IsNear(Vec3(1, 0, 0)));
}

/// The middle of the red pixels' bounds, in pixels from the picture's corner; none without red.
std::optional<Vec2> CentreOfRed(const Image& picture) {
    // The bounds start inside out, so the first red pixel sets both, and a max still at -1 means
    // that none was found.
    Vec2i min(picture.Width, picture.Height), max(-1);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const Color32 pixel = picture.At(x, y);
            if (pixel.R < 200 || pixel.G > 50 || pixel.B > 50) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    if (max.x < 0) return std::nullopt;
    // Both bounds are inclusive, so the far edge lies at max + 1. Red pixels 4 to 6 give (4 + 6 +
    // 1) / 2 = 5.5, the middle of pixel 5.
    return Vec2(min + max + 1) / 2.0f;
}

// Screen points, back and forth, are where the camera draws: with a viewport, turned, in perspective, and below a
// parent that turns, scales and mirrors it, which only its turn may change.
TEST_F(CameraTest, ScreenPointsAreWhereTheCameraDraws) {
    const char* cameras[] = {
        "Camera: { IsOrthographic: true, Clear: Color }",
        "Camera: { IsOrthographic: true, Clear: Color, Viewport: [0.25, 0.1, 0.5, 0.7] }",
        "rotation: [0, 0, 30], Camera: { Clear: Color }",
        "rotation: [10, -20, 30], Camera: { Clear: Color, FieldOfView: 40, Viewport: [0.1, 0, 0.6, 0.8] }",
        "scale: [2, -0.5, 3], Camera: { Clear: Color }",
    };
    for (const char* camera : cameras) {
        for (const char* parent : {"position: [0, 0, 0]", "rotation: [0, 0, 45], scale: [-2, 2, 2]"}) {
            SCOPED_TRACE(fmt::format("{} below {}", camera, parent));
            Restart();
            Device().SetScreenSize({200, 100});
            Testing::Drawing drawing;
            // Doubled braces come out of the formatting as single ones; {0} is the camera's text
            // and {1} the parent's.
            LoadText(fmt::format(R"(
children:
  - {{ name: Rig, {1}, children: [{{ name: Eye, position: [0, 0, -10], {0} }}] }}
  - {{ name: Dot, scale: 0.3, MeshFilter: {{ Mesh: Quad }}, MeshRenderer: {{ Material: {{ Shader: Unlit, _Color: [1, 0, 0, 1] }} }} }}
)",
                                 camera, parent));
            const Camera& eye = ComponentAt<Camera>("Rig/Eye");
            Transform& dot = ObjectAt("Dot").GetTransform();
            // A point in sight, a little off the middle of the picture.
            const Vec3 point = eye.ViewportToWorldPoint({0.6f, 0.45f, 10});
            // Turned like the camera, the quad faces it squarely, so the middle of its red pixels
            // is the projection of its centre.
            dot.SetPosition(point);
            dot.SetRotation(eye.GetTransform().Rotation());

            const std::optional<Vec2> drawn = CentreOfRed(drawing.Draw());
            ASSERT_TRUE(drawn);
            const Vec3 screen = eye.WorldToScreenPoint(point);
            EXPECT_LE(glm::distance(Vec2(screen), *drawn), 1) << ToString(screen) << " drawn at " << ToString(*drawn);
            // Back from the drawn pixel, to the pixel's width in the world there.
            const float pixel =
                glm::distance(eye.ScreenToWorldPoint(screen), eye.ScreenToWorldPoint(screen + Vec3(1, 0, 0)));
            EXPECT_LE(glm::distance(eye.ScreenToWorldPoint({*drawn, screen.z}), point), pixel);
            const Ray ray = eye.ScreenPointToRay(*drawn);
            // With a direction of length 1, the length of this cross product is the distance of
            // the point from the ray's line.
            EXPECT_LE(glm::length(glm::cross(point - ray.Origin, ray.Direction)), pixel);
        }
    }
}

TEST_F(CameraTest, NonsenseSettingsGiveFiniteAnswers) {
    Camera& camera = Create<Camera>();
    camera.Viewport = {2, 2, -1, 0};
    // Equal clip planes, no opening angle and a viewport without height would each lead a plain
    // projection to divide by zero.
    camera.FieldOfView = camera.OrthographicSize = camera.NearClip = camera.FarClip = 0;
    for (const bool isOrthographic : {false, true}) {
        camera.IsOrthographic = isOrthographic;
        EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint({})));
        EXPECT_TRUE(IsFinite(camera.ScreenPointToRay({5, 5}).Direction));
        EXPECT_TRUE(IsFinite(camera.GetView().WorldToClip() * Vec4(1)));
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraWhileItRuns) {
    EXPECT_EQ(Camera::Main(), nullptr);
    LoadText("children: [{ name: Plain, Camera: {} }, { name: Tagged, tag: MainCamera, Camera: {} }]");
    // Plain comes first in the scene, so only the tag can explain this choice. Disabling the
    // tagged camera below leaves Plain as the fallback.
    EXPECT_EQ(Camera::Main(), &ComponentAt<Camera>("Tagged"));
    ComponentAt<Camera>("Tagged").SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &ComponentAt<Camera>("Plain"));
}

TEST(ShadowView, CoversTheViewAndMovesOnlyInWholePixels) {
    constexpr int MapSize = 256;
    constexpr float Distance = 30;
    const auto fit = [&](const View& viewer) {
        return FitShadowView(viewer, FromEuler({50, 30, 0}), Distance, MapSize, 0);
    };
    for (const View::Lens& lens : {View::Lens{false, 0.4f, 0.5f}, {false, 2, 2}, {true, 8, 1}}) {
        // The world's origin serves as a fixed mark: its place in the shadow map for the first
        // viewer is what later places are measured from.
        const Vec3 originAtFirst = fit({{}, {}, lens}).WorldToViewport({});
        for (const float t : {0.37f, 1.9f, 25.1f}) {
            const View viewer({t, 2 * t, -t}, FromEuler({3 * t, 7 * t, 0}), lens);
            const View sun = fit(viewer);

            // Viewport coordinates run from 0 to 1 over the map, so the factor MapSize turns the
            // shift into pixels. A shift by a fraction of a pixel would make shadow edges crawl as
            // the viewer moves.
            const Vec2 moved = Vec2(sun.WorldToViewport({}) - originAtFirst) * float{MapSize};
            EXPECT_LT(glm::distance(moved, glm::round(moved)), 0.01f);
            // Bounds without extents are a single point, so this asks whether corners of the view,
            // at the near plane and at the shadow distance, lie within the sun's view.
            for (const Vec3& corner : {Vec3(0, 0, lens.Near), Vec3(1, 1, Distance), Vec3(0, 1, Distance)}) {
                EXPECT_TRUE(Frustum(sun.WorldToClip()).Touches({viewer.ViewportToWorld(corner), {}}));
            }
        }
    }
}

}  // namespace
}  // namespace Engine
