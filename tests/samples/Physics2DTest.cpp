/*
 * Runs the Physics2D scene for twenty simulated seconds on three screen shapes and checks after
 * each second that the bodies are still in view and that the see-saw has neither tipped over nor
 * left its pivot. The fixture loads the scene for the size given as parameter, and its helpers
 * project the corners of each body through the main camera.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/Physics/Body2D.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/SceneObject.h"
#include "framework/Components.h"
#include "tests/Support/SceneTest.h"

namespace Testing {
namespace {

using Engine::Vec2i;
using Engine::Vec3;

/// The 2D physics sample, run for longer than anyone watches it, on an upright phone and on wide screens.
class Physics2DSampleTest : public SceneTest, public testing::WithParamInterface<Vec2i> {
protected:
    Physics2DSampleTest() {
        // The size is set before loading, so that the scene starts on the right screen, and the
        // components are registered before the scene that uses them.
        Device().SetScreenSize(GetParam());
        Corvand::RegisterComponents(Scene().Components());
        Scene().Load("Physics2D");
    }

    /// The corners of an object's unit box, in world space.
    static std::vector<Vec3> Corners(const Engine::SceneObject& object) {
        std::vector<Vec3> corners;
        for (const float x : {-0.5f, 0.5f}) {
            for (const float y : {-0.5f, 0.5f}) corners.push_back(object.GetTransform().PointToWorld({x, y, 0}));
        }
        return corners;
    }

    /// Those bodies that show some part of themselves outside the screen.
    std::vector<std::string> BodiesOutOfView() {
        std::vector<std::string> names;
        for (const Engine::SceneObject* object : Scene().AllObjects()) {
            if (!object->GetComponent<Engine::Body2D>()) continue;
            for (const Vec3& corner : Corners(*object)) {
                const Vec3 share = Engine::Camera::Main()->WorldToViewportPoint(corner);
                // Written as a negated inside test so that a NaN coordinate, for which every
                // comparison is false, counts as out of view.
                if (!(share.x >= 0 && share.x <= 1 && share.y >= 0 && share.y <= 1)) {
                    names.push_back(object->Name());
                    // One corner is enough; going on would list the same body several times.
                    break;
                }
            }
        }
        return names;
    }
};

TEST_P(Physics2DSampleTest, KeepsEveryBodyInViewAndTheSeeSawOnItsStand) {
    auto& seeSaw = ObjectAt("SeeSaw").GetTransform();
    // Taken before the first step, so slow drift adds up against the starting place.
    const Vec3 pivot = seeSaw.Position();
    for (int second = 0; second < 20; ++second) {
        RunFor(1);
        ASSERT_THAT(BodiesOutOfView(), testing::IsEmpty()) << "after " << second + 1 << " s";
        const float tilt = seeSaw.EulerAngles().z;
        // A small tilt backwards can read as almost a full turn: 350 degrees is a tilt of 10, the
        // smaller of 350 and 10.
        ASSERT_LT(std::min(std::abs(tilt), std::abs(360 - tilt)), 30) << "after " << second + 1 << " s";
        ASSERT_NEAR(glm::distance(seeSaw.Position(), pivot), 0, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Physics2DSampleTest,
                         testing::Values(Vec2i(540, 960), Vec2i(1280, 720), Vec2i(1680, 720)),
                         [](const auto& screen) { return fmt::format("{}x{}", screen.param.x, screen.param.y); });

}  // namespace
}  // namespace Testing
