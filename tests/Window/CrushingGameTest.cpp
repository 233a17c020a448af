#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Device/PreferenceStore.h"
#include "tests/Support/WindowedProgram.h"

namespace Testing {
namespace {

// Shares of a 9:16 window.
constexpr Engine::Vec2 AgeSwitch{0.8f, 0.373f};
constexpr Engine::Vec2 PlayButton{0.32f, 0.254f};
constexpr Engine::Vec2 NextButton{0.42f, 0.15f};

bool IsTeal(const Engine::Color32& color) {
    return color.R < 60 && color.G > 160 && color.B < 200;
}

/// The Play button is grey while it is disabled; nothing on the loading page is that dull there.
bool IsGrey(const Engine::Color32& color) {
    return color.R > 150 && color.B < 215 && color.B - color.R < 40;
}

TEST(CrushingGameTest, AFirstStartIsPlayedIntoTheSecondLevelByRealClicks) {
    const VirtualDisplay display;
    const TemporaryFolder home;
    WindowedProgram game(display, home, {BuiltProgram("crushing_game")});

    // A page takes no clicks while it fades in, so the switch is pressed until it has had its effect.
    ASSERT_TRUE(WaitUntil([&] {
        if (IsTeal(game.ColorAt(PlayButton)))
            game.Click(PlayButton);
        else if (IsGrey(game.ColorAt(PlayButton)))
            game.Click(AgeSwitch);
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        return game.Output().find("LogLevelStart( 101 )") != std::string::npos;
    })) << game.Output();

    // Up and down the middle of the screen, wherever the blocks are by then.
    const auto isWon = [&] { return game.Output().find("LogLevelReady( 101,") != std::string::npos; };
    for (int click = 0; click < 300 && !isWon(); ++click) {
        game.Click({0.5f, 0.3f + 0.05f * (click % 10)});
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_TRUE(isWon()) << game.Output();

    ASSERT_TRUE(WaitUntil([&] { return IsTeal(game.ColorAt(NextButton)); }));
    game.Click(NextButton);
    ASSERT_TRUE(game.WaitForOutput("LogLevelStart( 102 )")) << game.Output();

    game.Close();
    EXPECT_EQ(game.WaitForExit(), 0);
    EXPECT_EQ(Engine::PreferenceStore(home / "Corvand/Tav/preferences.db").GetString("-$Default$NextLevelName"),
              "Level2");
}

}  // namespace
}  // namespace Testing
