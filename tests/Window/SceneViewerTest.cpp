/*
 * Runs the scene viewer to its end without a display and checks its exit code, its log and the
 * screenshot it writes. Each test goes through View, which leaves the log in `output`, so a later
 * run replaces the log of an earlier one.
 */
#include <gmock/gmock.h>

#include "engine/Rendering/Image.h"
#include "tests/Support/Process.h"

namespace Testing {
namespace {

using testing::HasSubstr;

class SceneViewerTest : public testing::Test {
protected:
    /// Takes a screenshot of the scene with no display, and gives the exit code.
    std::optional<int> View(std::string_view scene, const std::vector<std::string>& options) {
        std::vector<std::string> command{BuiltProgram("scene_viewer"), folder.Write("Scene.yaml", scene),
                                         "--screenshot", folder / "out.png"};
        command.insert(command.end(), options.begin(), options.end());
        // Empty values keep the viewer from reaching a display of the machine that runs the tests.
        Process viewer(command, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
        const std::optional<int> exitCode = viewer.WaitForExit();
        // Taken after the exit, when the log is complete.
        output = viewer.Output();
        return exitCode;
    }

    TemporaryFolder folder;
    std::string output;
};

TEST_F(SceneViewerTest, FindsTemplatesBesideTheFileTapsAndWritesThePicture) {
    folder.Write("Templates/Corner.yaml", R"(
RectTransform: { AnchorMin: [0, 0.5], AnchorMax: [0.5, 1] }
CanvasImage: { Color: "#FF0000" }
Button: { OnClick: LogGameStart }
)");
    // The template is named without folder or ending. The tap's place, 0.25,0.75, is the middle of
    // the button in the top left quarter.
    ASSERT_EQ(View("children: [{ Camera: {} }, { Canvas: {}, SDKService: {}, children: [{ from: Corner }] }]",
                   {"--size", "40x20", "--frames", "30", "--tap", "2:0.25,0.75:3"}),
              0)
        << output;
    EXPECT_THAT(output, HasSubstr("LogGameStart()"));

    const Engine::Image picture = folder.ReadImage("out.png");
    EXPECT_EQ(Engine::Vec2i(picture.Width, picture.Height), Engine::Vec2i(40, 20));
    // At 40 by 20 that quarter covers columns 0 to 19 and rows 10 to 19 from the bottom, so this
    // is a pixel well inside it.
    EXPECT_EQ(picture.At(10, 15), (Engine::Color32{255, 0, 0, 255}));
}

TEST_F(SceneViewerTest, AnErrorLoggedOnTheWayFailsTheRun) {
    EXPECT_EQ(View("children: [{ tag: Globals, Globals: {} }]", {"--frames", "1"}), 1);
    EXPECT_THAT(output, HasSubstr("There is no platform dependent globals"));
}

TEST_F(SceneViewerTest, AMistakeOnTheCommandLineIsNamed) {
    const std::vector<std::string> mistakes[] = {{"--size", "40"},       {"--size", "0x5"}, {"--frames", "3x"},
                                                 {"--tap", "1:0.5,nan"}, {"--frmes", "3"},  {"--data"}};
    for (const auto& mistake : mistakes) {
        // A wrong command line exits with 2, unlike the 1 of a run that logged an error.
        EXPECT_EQ(View("{}", mistake), 2) << output;
        EXPECT_THAT(output.substr(0, output.find('\n')), HasSubstr(mistake.front()));
    }
}

}  // namespace
}  // namespace Testing
