#include "engine/Rendering/Camera.h"
#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

using CameraTest = Testing::SceneTest;

MATCHER_P(IsNear, expected, ToString(expected)) {
    *result_listener << ToString(arg);
    return glm::distance(arg, expected) < 0.01f;
}

TEST_F(CameraTest, ConvertsBetweenScreenAndWorld) {
    Device().SetScreenSize({400, 100});
    Camera& camera = Create<Camera>();
    camera.Viewport = {0.5f, 0, 0.5f, 1};
    camera.FieldOfView = 90;
    camera.GetTransform().SetPosition({1, 2, 3});
    camera.GetTransform().SetEulerAngles({0, 90, 0});
    camera.GetTransform().SetLocalScale({0, 7, 7});

    EXPECT_THAT(camera.ScreenToWorldPoint({400, 100, 10}), IsNear(Vec3(11, 12, -17)));
    EXPECT_THAT(camera.WorldToScreenPoint({11, 12, -17}), IsNear(Vec3(400, 100, 10)));
    EXPECT_THAT(camera.ScreenPointToRay({300, 100}).Origin, IsNear(Vec3(1.3f, 2.3f, 3)));
    EXPECT_THAT(camera.ScreenPointToRay({300, 100}).Direction, IsNear(glm::normalize(Vec3(1, 1, 0))));

    camera.IsOrthographic = true;
    EXPECT_THAT(camera.ScreenToWorldPoint({200, 0, 10}), IsNear(Vec3(11, -3, 13)));
    EXPECT_THAT(camera.ScreenPointToRay({200, 0}).Direction, IsNear(Vec3(1, 0, 0)));
}

TEST_F(CameraTest, NonsenseSettingsGiveFiniteAnswers) {
    Camera& camera = Create<Camera>();
    camera.Viewport = {2, 2, -1, 0};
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
        const Vec3 originAtFirst = fit({{}, {}, lens}).WorldToViewport({});
        for (const float t : {0.37f, 1.9f, 25.1f}) {
            const View viewer({t, 2 * t, -t}, FromEuler({3 * t, 7 * t, 0}), lens);
            const View sun = fit(viewer);

            const Vec2 moved = Vec2(sun.WorldToViewport({}) - originAtFirst) * float{MapSize};
            EXPECT_LT(glm::distance(moved, glm::round(moved)), 0.01f);
            for (const Vec3& corner : {Vec3(0, 0, lens.Near), Vec3(1, 1, Distance), Vec3(0, 1, Distance)}) {
                EXPECT_TRUE(Frustum(sun.WorldToClip()).Touches({viewer.ViewportToWorld(corner), {}}));
            }
        }
    }
}

}  // namespace
}  // namespace Engine
