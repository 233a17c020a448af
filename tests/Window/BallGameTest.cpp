#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "tests/Support/WindowedProgram.h"

namespace Testing {
namespace {

constexpr Engine::Vec2 FirstTile{0.42f, 0.61f};
constexpr Engine::Vec2 Play{0.35f, 0.085f};
constexpr Engine::Vec2 Menu{0.118f, 0.94f};

bool IsWhite(const Engine::Color32& pixel) {
    return std::min({pixel.R, pixel.G, pixel.B}) > 245;
}

/// As a share of the width, by the ball's white rim: nothing else below the header is that white.
std::optional<float> FindBall(const Engine::Image& picture) {
    float sum = 0;
    int count = 0;
    for (int y = picture.Height / 10; y < picture.Height * 8 / 10; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            if (!IsWhite(picture.At(x, y))) continue;
            sum += x;
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / count / picture.Width) : std::nullopt;
}

TEST(BallGameTest, PicksALevelSteersTheBallAndGoesBack) {
    const VirtualDisplay display;
    const TemporaryFolder home;
    WindowedProgram program(display, home, {BuiltProgram("ball_game")});
    const auto showsSelector = [&] { return WaitUntil([&] { return IsWhite(program.ColorAt(FirstTile)); }); };
    const auto ballReaches = [&](float x) {
        return WaitUntil([&] { return std::abs(FindBall(program.Capture()).value_or(-1) - x) < 0.02f; });
    };

    ASSERT_TRUE(showsSelector()) << program.Output();
    program.Click(FirstTile);
    program.Click(Play);
    ASSERT_TRUE(ballReaches(0.088f)) << "it drifts to the left wall";

    // Cells are 47 of the 540 pixels wide, and the grid's middle is at 223: the ball goes 1.4 times as far from there.
    program.Press({0.7f, 0.3f});
    EXPECT_TRUE(ballReaches(0.814f));
    program.MoveMouse({0.35f, 0.3f});
    EXPECT_TRUE(ballReaches(0.324f));
    program.Release();

    program.Click(Menu);
    EXPECT_TRUE(showsSelector());
    program.Close();
    EXPECT_EQ(program.WaitForExit(), 0);
    EXPECT_THAT(program.Output(), testing::Not(testing::HasSubstr("Error")));
}

TEST(BallGameTest, APressLetGoWhileTheWindowWasHiddenSteersNoMore) {
    const VirtualDisplay display;
    const TemporaryFolder home;
    WindowedProgram program(display, home, {BuiltProgram("ball_game")});
    const auto ballIsNear = [&](float x) { return std::abs(FindBall(program.Capture()).value_or(-1) - x) < 0.02f; };
    const auto ballReaches = [&](float x) { return WaitUntil([&] { return ballIsNear(x); }); };
    ASSERT_TRUE(WaitUntil([&] { return IsWhite(program.ColorAt(FirstTile)); })) << program.Output();
    program.Click(FirstTile);
    program.Click(Play);

    program.Press({0.7f, 0.3f});
    ASSERT_TRUE(ballReaches(0.814f));
    program.Hide();
    program.Release();
    program.Show();
    program.MoveMouse({0.35f, 0.3f});
    // The steering target is where the last press left it: the ball stays by the right wall.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_TRUE(ballIsNear(0.814f)) << "the ball followed a pointer with no button held";

    program.Press({0.35f, 0.3f});
    EXPECT_TRUE(ballReaches(0.324f)) << "the first press after coming back steers";
    program.Release();
    program.Close();
    EXPECT_EQ(program.WaitForExit(), 0);
}

}  // namespace
}  // namespace Testing
