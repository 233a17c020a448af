/*
 * Runs the scene viewer as a separate program and judges it by its window, its log, its exit code
 * and the preferences it leaves on disk. The fixture's folder holds both the scene and the saved
 * data, so a test can look at what was kept while the program runs or after it has ended. Runs
 * that should open a window use WindowedProgram; those with a deliberately broken environment use
 * a plain Process.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/Device/PreferenceStore.h"
#include "tests/Support/WindowedProgram.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// A red button in the top left quarter and a blue one in the bottom right, which report to the service hub's log.
constexpr std::string_view ButtonScene = R"(
children:
  - { name: Camera, Camera: { Background: "#000000" } }
  - { name: Hub, SDKService: { UserIDPrefix: user, UserIDPrefsName: User }, AnalyticsService: {} }
  - name: Canvas
    Canvas: {}
    children:
      - RectTransform: { AnchorMin: [0, 0.5], AnchorMax: [0.5, 1] }
        CanvasImage: { Color: "#FF0000" }
        Button: { OnClick: { target: /Hub, call: LogLevelStart, argument: 1 } }
      - RectTransform: { AnchorMin: [0.5, 0], AnchorMax: [1, 0.5] }
        CanvasImage: { Color: "#0000FF" }
        Button: { OnClick: { target: /Hub, call: LogLevelStart, argument: 2 } }
)";
constexpr Engine::Vec2 TopLeft{0.25f, 0.75f};
constexpr Engine::Vec2 BottomRight{0.75f, 0.25f};
// Tests wait for this log line before they quit the program or send it to the background.
constexpr std::string_view Started = "[GA] It is INITED";

class PlayerTest : public testing::Test {
protected:
    std::vector<std::string> Command(std::string_view scene = ButtonScene) const {
        // The scene file is written anew at each call, under the same name.
        return {BuiltProgram("scene_viewer"), home.Write("Scene.yaml", scene)};
    }

    std::string SavedUser() const {
        return Engine::PreferenceStore(home / "Corvand/SceneViewer/preferences.db").GetString("User");
    }

    /// For runs that are to fail or to lack something, and so cannot be a WindowedProgram.
    Process::Environment EnvironmentWith(Process::Environment changes) const {
        // Neither merge nor emplace replaces a key that is there, so the caller's changes win: a
        // DISPLAY given as empty stays empty, and a given XDG_DATA_HOME is kept.
        changes.merge(display.Environment());
        changes.emplace("XDG_DATA_HOME", home.Path());
        return changes;
    }

    static bool ShowsButtons(const WindowedProgram& program) {
        return WaitUntil([&] {
            // Each colour comes from a capture of its own; waiting covers the time until both are
            // drawn.
            return program.ColorAt(TopLeft) == Engine::Color32{255, 0, 0, 255} &&
                   program.ColorAt(BottomRight) == Engine::Color32{0, 0, 255, 255};
        });
    }

    VirtualDisplay display;
    TemporaryFolder home;
};

TEST_F(PlayerTest, ShowsTheSceneAndTakesClicksBeforeAndAfterAResize) {
    WindowedProgram program(display, home, Command());
    EXPECT_EQ(program.Size(), Engine::Vec2i(540, 960)) << "9:16 within the desktop";
    ASSERT_TRUE(ShowsButtons(program));

    // Pressed on the blue button and let go on the red one, which must click neither. Once the
    // real click has been logged, a wrong one from the drag would stand before it in the log.
    program.Drag(BottomRight, TopLeft);
    program.Click(TopLeft);
    ASSERT_TRUE(program.WaitForOutput("LogLevelStart( 1 )")) << program.Output();
    EXPECT_THAT(program.Output(), Not(HasSubstr("LogLevelStart( 2 )"))) << "a press that leaves its button is no click";

    // A window of a single pixel must do no lasting harm: the scene has to be right again at the
    // next size.
    program.Resize({1, 1});
    program.Resize({1200, 400});
    program.MoveMouse({0.1f, 0.1f});
    ASSERT_TRUE(ShowsButtons(program));
    program.Click(BottomRight);
    ASSERT_TRUE(program.WaitForOutput("LogLevelStart( 2 )")) << program.Output();
    EXPECT_THAT(program.Output(), Not(HasSubstr("Error")));
}

TEST_F(PlayerTest, EveryWayOfQuittingSavesAndSucceeds) {
    // Signals and the close box must all lead to the same orderly end. The pointer to Close is
    // called on the program that is passed in.
    const std::function<void(WindowedProgram&)> ways[] = {[](WindowedProgram& program) { program.Signal(SIGINT); },
                                                          [](WindowedProgram& program) { program.Signal(SIGTERM); },
                                                          &WindowedProgram::Close};
    for (const auto& quit : ways) {
        // Without this, the user saved by the previous way of quitting would satisfy the check
        // below.
        std::filesystem::remove_all(home / "Corvand");
        WindowedProgram program(display, home, Command());
        ASSERT_TRUE(program.WaitForOutput(Started)) << program.Output();
        quit(program);
        EXPECT_EQ(program.WaitForExit(), 0) << program.Output();
        EXPECT_THAT(SavedUser(), StartsWith("user"));
    }
}

TEST_F(PlayerTest, GoingToTheBackgroundSaves) {
    WindowedProgram program(display, home, Command());
    ASSERT_TRUE(program.WaitForOutput(Started)) << program.Output();
    // Nothing is saved yet, so the user found later comes from the loss of focus; the program
    // still runs at the end, which rules out a save on quitting.
    EXPECT_EQ(SavedUser(), "");
    program.SendToBackground();
    EXPECT_TRUE(WaitUntil([&] { return !SavedUser().empty(); }));
    EXPECT_TRUE(program.IsRunning());
}

TEST_F(PlayerTest, RunsWithWarningsWithoutSoundAndWithoutADataFolder) {
    // No folder can be made below /dev/null, as it is a device. WindowedProgram would put its own
    // sound driver and data folder in place of these.
    Process program(Command(), EnvironmentWith({{"SDL_AUDIODRIVER", "none"}, {"XDG_DATA_HOME", "/dev/null/data"}}));
    ASSERT_TRUE(program.WaitForOutput(Started)) << program.Output();
    program.Signal(SIGTERM);
    EXPECT_EQ(program.WaitForExit(), 0);
    EXPECT_THAT(program.Output(), AllOf(HasSubstr("Warning: No sound device"),
                                        HasSubstr("Warning: Progress and settings will not be kept")));
}

TEST_F(PlayerTest, WhatStopsTheStartGivesOneLineAndAFailure) {
    // Each case lists only what differs from a working start, and a part of the message it must
    // give.
    const struct {
        std::string_view Scene;
        Process::Environment Environment;
        const char* Reason;
    } cases[] = {
        {ButtonScene, {{"DISPLAY", ""}}, "there is no display"},
        {ButtonScene, {{"DISPLAY", ":nonsense"}}, "there is no display"},
        {ButtonScene, {{"SDL_VIDEODRIVER", "dummy"}}, "OpenGL ES 3.0"},
        {"children: [{ Kamera: {} }]", {}, "Scene.yaml:1"},
    };
    for (const auto& [scene, environment, reason] : cases) {
        Process program(Command(scene), EnvironmentWith(environment));
        EXPECT_EQ(program.WaitForExit(), 1) << reason;
        // Exactly one newline in the whole output means that nothing else was printed around the
        // error.
        EXPECT_THAT(program.Output(), AllOf(StartsWith("Error: "), HasSubstr(reason), Contains('\n').Times(1)));
    }
}

}  // namespace
}  // namespace Testing
