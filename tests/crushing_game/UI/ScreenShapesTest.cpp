/*
 * Resizes the screen under open pages and checks with pixel rectangles that controls stay large
 * enough, apart and inside the safe area. InEveryShape applies each shape and lets the layout
 * follow before it calls the check. Rectangles therefore have to be measured inside the check, as
 * those from an earlier shape are out of date.
 */
#include "tests/crushing_game/UI/GameFixture.h"

namespace Tav {
namespace {

using Engine::Rect;

struct Shape {
    const char* Name;
    Engine::Vec2i Size;
    float Notch;  ///< Pixels, like the next.
    float HomeBar;
    // Divides pixels into points, so one size limit serves screens of different density.
    float PixelsPerPoint;
};

constexpr Shape Shapes[] = {
    {"9:16", {750, 1334}, 0, 0, 2},
    {"9:20 with a notch", {1080, 2400}, 90, 60, 3},
    {"3:4", {1536, 2048}, 0, 0, 2},
    {"16:9", {1280, 720}, 0, 0, 1},
};

bool IsInside(const Rect& inner, const Rect& outer) {
    // One pixel at each edge forgives rounding in the layout.
    constexpr float Slack = 1;
    return inner.X >= outer.X - Slack && inner.X + inner.Width <= outer.X + outer.Width + Slack &&
           inner.Y >= outer.Y - Slack && inner.Y + inner.Height <= outer.Y + outer.Height + Slack;
}

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons, so touching is no overlap: for spans 0 to 10 and 10 to 20, 10 < 10 is
    // false.
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

/// Every screen is resized while it shows.
class ScreenShapesTest : public GameFixture {
protected:
    // Shapes are applied in order and the last one stays, so whatever a test does afterwards
    // happens at 1280 by 720.
    template <class Check>
    void InEveryShape(const Check& check) {
        for (const Shape& shape : Shapes) {
            SCOPED_TRACE(shape.Name);
            Device().SetScreenSize(shape.Size);
            // Y counts from the bottom, so the home bar raises the lower edge and the notch lowers
            // the upper one. The 1080 by 2400 screen keeps 60 to 2310.
            Device().SetSafeArea(Rect::FromMinMax({0, shape.HomeBar}, {shape.Size.x, shape.Size.y - shape.Notch}));
            Step(2);
            check(shape);
        }
    }

    /// The controls below the shown object of that name.
    void ExpectUsable(std::string_view name) {
        SCOPED_TRACE(name);
        RunFor(1);
        // Collected once and used in all shapes, so the page must not rebuild its controls when
        // the size changes.
        const auto controls = Shown(name)->GetComponentsInTree<Engine::Control>();
        // Without controls the loops below would pass having checked nothing.
        ASSERT_FALSE(controls.empty());
        InEveryShape([&](const Shape& shape) {
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const std::string path = controls[i]->GetObject().Path();
                const Rect pixels = PixelsOf(controls[i]->GetObject());
                EXPECT_TRUE(IsInside(pixels, Device().SafeArea())) << path;
                // The shorter side counts, with a hundredth of a point for rounding. At 3 pixels
                // per point it needs about 132 pixels.
                EXPECT_GE(std::min(pixels.Width, pixels.Height) / shape.PixelsPerPoint, 43.99f) << path;
                // Looks only at earlier controls, so each pair is compared once and none with
                // itself.
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(Overlap(pixels, PixelsOf(controls[j]->GetObject()))) << path;
                }
            }
        });
    }
};

TEST_F(ScreenShapesTest, EveryControlIsLargeEnoughInTheSafeAreaAndClearOfTheOthers) {
    Launch();
    AwaitPage("Consent");
    ExpectUsable("Consent");
    Press("Privacy");
    ExpectUsable("ConsentInfo-of-Consent");
    Press("Back");
    Press("Age");
    Press("Play");

    AwaitPage("Level1");
    AwaitAction(Actions::FirstTap);
    Press("Menu");
    ExpectUsable("Menu-of-LevelLayer-of-Level1");
    Press("OK");
    CrushAllBlocks();
    AwaitAction(Actions::Ready);
    ExpectUsable("Level1");

    Canvas().OpenPage("LevelSelector");
    AwaitPage("LevelSelector");
    ExpectUsable("LevelSelector");
}

TEST_F(ScreenShapesTest, TheInformationDiscsOfTheConsentsAreAsLargeAsEveryButton) {
    Launch();
    AwaitPage("Consent");
    InEveryShape([&](const Shape& shape) {
        for (const char* button : {"AdvertInfo", "AnalyticsInfo", "AgeInfo"}) {
            // Measures the disc drawn inside the button, which can be smaller than the area that
            // takes the tap.
            const Rect disc = PixelsOf(*Shown(button)->Find("Disc"));
            EXPECT_GE(std::min(disc.Width, disc.Height) / shape.PixelsPerPoint, 43.99f) << button;
        }
    });
}

TEST_F(ScreenShapesTest, AnInformationCardCoversAllOrNoneOfEachPictureAboveTheConsents) {
    Launch();
    AwaitPage("Consent");
    for (const char* link : {"Privacy", "Services"}) {
        SCOPED_TRACE(link);
        Press(link);
        RunFor(1);
        InEveryShape([&](const Shape&) {
            const Rect card = PixelsOf(*Shown("Card"));
            std::vector<const Engine::SceneObject*> pictures{Shown("Friend")};
            // Each letter is judged alone, so the card's edge may run between two letters but not
            // through one.
            for (const Engine::Transform& letter : Shown("Logo")->GetTransform().Children())
                pictures.push_back(&letter.GetObject());
            for (const Engine::SceneObject* picture : pictures) {
                const Rect pixels = PixelsOf(*picture);
                EXPECT_TRUE(IsInside(pixels, card) || !Overlap(pixels, card)) << picture->Path();
            }
        });
        Press("Back");
    }
}

TEST_F(ScreenShapesTest, TheBarStaysWhereTheGameIgnoresTapsAndTheHandOnItsBlock) {
    LaunchIntoPlay();
    InEveryShape([&](const Shape& shape) {
        // The top tenth of the screen less the notch: for 1080 by 2400 with a notch of 90, from
        // 2160 to 2310.
        const Rect band = Rect::FromMinMax({0, shape.Size.y * 0.9f}, {shape.Size.x, shape.Size.y - shape.Notch});
        for (const char* name : {"Menu", "Stock", "Score", "Number", "Skip", "Replay"}) {
            EXPECT_TRUE(IsInside(PixelsOf(*Shown(name)), band)) << name;
        }
        // The hand is a widget and the block is in the world, so after a resize both must move to
        // the same pixel.
        EXPECT_LT(glm::distance(PixelsOf(*Shown("Cursor")).Center(), PixelOf(*Game().ItemGetFirstCrush())), 1);
    });
}

// Moves the safe area until the Menu button lies over a block, then presses it.
TEST_F(ScreenShapesTest, AButtonThatADeepNotchPushesOverABlockThrowsNoBall) {
    LaunchIntoPlay();
    const Engine::Vec2 block = PixelOf(*Game().ItemGetFirstCrush());
    const Engine::Vec2 corner(0, Device().ScreenHeight() / 2);
    const auto moveSafeCornerTo = [&](const Engine::Vec2& topLeft) {
        Device().SetSafeArea(Rect::FromMinMax({topLeft.x, 0}, {Device().ScreenWidth(), topLeft.y}));
        Step(2);
    };
    moveSafeCornerTo(corner);
    // The button keeps its offset from the safe corner, so shifting the corner by the gap to the
    // block puts it there. With the corner at (0, 500), the button at (40, 460) and the block at
    // (300, 400), the corner goes to (260, 440).
    moveSafeCornerTo(corner + block - PixelsOf(*Shown("Menu")).Center());
    ASSERT_LT(glm::distance(PixelsOf(*Shown("Menu")).Center(), block), 1);

    Press("Menu");
    // Gives a ball thrown by mistake time to hit and score, which the zero below would reveal.
    RunFor(2);
    EXPECT_EQ(Page().Action(), Actions::Menu);
    EXPECT_EQ(Game().Score(), 0);
}

}  // namespace
}  // namespace Tav
