// What the player sees of the shipped levels.
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "crushing_game/Game/TavTargetTriggerItem.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "tests/Support/SceneTest.h"
#include "tests/crushing_game/LevelRun.h"
#include "tests/crushing_game/Levels/Play.h"

namespace Testing {
namespace {

using namespace Engine;

/// The window shapes in which the levels are proved.
constexpr Vec2i Screens[] = {{540, 960}, {540, 1200}, {768, 1024}, {1280, 720}};

class LevelView : public SceneTest {
protected:
    LevelView() : SceneTest("crushing_game") {}

    /// Calls `check` at the start of every level in every screen, as the player gets control.
    template <class Check>
    void AtEveryStart(const Check& check) {
        for (const Vec2i& screen : Screens) {
            Device().SetScreenSize(screen);
            Step();  // The camera follows a new window shape in the next frame.
            for (int number = 1; Tav::TavLevel* level = mRun.Game().GetLevel(number); ++number) {
                SCOPED_TRACE(fmt::format("{} at {}", level->GetObject().Name(), ToString(Vec2(screen))));
                mRun.Start(*level);
                check();
            }
        }
    }

    /// The pixels that a renderer covers, from the corners of its mesh's triangles.
    static Rect PixelsOf(const MeshRenderer& renderer) {
        const auto* filter = renderer.GetObject().GetComponent<MeshFilter>();
        if (!filter || !filter->Mesh) return {};
        std::vector<Vec3> corners;
        for (const Vec3& vertex : filter->Mesh->Vertices())
            corners.push_back(renderer.GetTransform().PointToWorld(vertex));
        return PixelsAround(corners);
    }

    /// The pixels of the top of a renderer's box in the world, where a target comes to rest on a goal.
    static Rect PixelsOfTop(const MeshRenderer& renderer) {
        const Bounds box = renderer.Bounds();
        const float top = box.Max().y;
        return PixelsAround({{box.Min().x, top, box.Min().z},
                             {box.Max().x, top, box.Min().z},
                             {box.Min().x, top, box.Max().z},
                             {box.Max().x, top, box.Max().z}});
    }

    static Rect PixelsAround(const std::vector<Vec3>& points) {
        if (points.empty()) return {};
        const Camera& camera = *Camera::Main();
        Vec2 min(std::numeric_limits<float>::max());
        Vec2 max(std::numeric_limits<float>::lowest());
        for (const Vec3& point : points) {
            const Vec2 pixel(camera.WorldToScreenPoint(point));
            min = glm::min(min, pixel);
            max = glm::max(max, pixel);
        }
        return Rect::FromMinMax(min, max);
    }

    /// Where the game takes taps: above lies the bar with the buttons, the score and the ball stock, and below the
    /// strip that the system's gestures start from.
    Rect Playfield() {
        const Vec2 screen(Device().ScreenSize());
        return Rect::FromMinMax({0, screen.y * Tav::TavGame::LowestTap},
                                {screen.x, screen.y * Tav::TavGame::HighestTap});
    }

    static bool IsInside(const Rect& inner, const Rect& outer) {
        return inner.X >= outer.X && inner.XMax() <= outer.XMax() && inner.Y >= outer.Y && inner.YMax() <= outer.YMax();
    }

    void ExpectNothingBehindTheBar() {
        const float barBottom = Playfield().YMax();
        for (const MeshRenderer* renderer : mRun.Game().ItemsT->GetObject().GetComponentsInTree<MeshRenderer>()) {
            if (!renderer->IsEnabled()) continue;
            EXPECT_LE(PixelsOf(*renderer).YMax(), barBottom) << renderer->GetObject().Path();
        }
    }

    LevelRun mRun{*this};
};

TEST_F(LevelView, ShowsTheWholeTopOfEveryGoalAtTheStart) {
    AtEveryStart([&] {
        for (const Tav::TavItem* item : mRun.Game().Items()) {
            const auto* goal = dynamic_cast<const Tav::TavTargetTriggerItem*>(item);
            const auto* renderer = goal ? goal->GetObject().GetComponent<MeshRenderer>() : nullptr;
            if (!renderer || !renderer->IsEnabled()) continue;
            EXPECT_TRUE(IsInside(PixelsOfTop(*renderer), Playfield())) << ToString(PixelsOfTop(*renderer));
        }
    });
}

TEST_F(LevelView, DrawsNothingOfTheLevelBehindTheBarAtTheStart) {
    AtEveryStart([&] { ExpectNothingBehindTheBar(); });
}

TEST_F(LevelView, KeepsTheWreckOfLevel4BelowTheBarOnceItIsLost) {
    constexpr int Number = 4;
    constexpr float SecondsForTheCameraToSettle = 30;
    const Play careless = Play::Stored(Number, "careless").value();
    for (const Vec2i& screen : Screens) {
        SCOPED_TRACE(ToString(Vec2(screen)));
        Device().SetScreenSize(screen);
        Step();
        mRun.Start(Number);
        ASSERT_EQ(careless.PlayOut(mRun), LevelRun::Outcomes::Failed);
        RunFor(SecondsForTheCameraToSettle);  // It sinks to the ground once the last target is gone.
        ExpectNothingBehindTheBar();
    }
}

}  // namespace
}  // namespace Testing
