// Runs any scene file, in place of an editor's play button.
#include <cstdlib>

#include <fmt/format.h>

#include "ball_game/Components.h"
#include "crushing_game/Components.h"
#include "engine/Core/Log.h"
#include "engine/Device/WindowlessDevice.h"
#include "engine/Player/Player.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/OffscreenContext.h"
#include "engine/Scene/Scene.h"
#include "framework/Components.h"
#include "samples/Behaviours/BitmapShows.h"
#include "samples/Behaviours/CardDealer.h"
#include "samples/Behaviours/Draggable.h"
#include "samples/Behaviours/HubReport.h"
#include "samples/Behaviours/LayerLegend.h"
#include "samples/Behaviours/MeshShow.h"
#include "samples/Behaviours/MotionPlayers.h"
#include "samples/Behaviours/PoolShow.h"
#include "tools/scene_viewer/Options.h"

namespace SceneViewer {
namespace {

// The step is fixed, not measured, so a screenshot run covers the same scene time on any machine:
// 60 frames are one second.
constexpr float FrameSeconds = 1.0f / 60;
constexpr int UsageExitCode = 2;

/// Each library that is listed here is also linked in CMakeLists.txt.
void RegisterComponents(Engine::ComponentRegistry& registry) {
    Corvand::RegisterComponents(registry);
    registry
        .Add<Samples::CardDealer, Samples::KeyframePlayer, Samples::LayerLegend, Samples::MeshShow, Samples::Shuttle>();
    registry.Add<Samples::Draggable, Samples::HubReport, Samples::PoolShow>();
    registry.Add<Samples::BlurShow, Samples::ScaleShow, Samples::DrawShow>();
    Tav::RegisterComponents(registry);
    Zep::RegisterComponents(registry);
}

Engine::Application ApplicationFor(const Options& options) {
    // Or a file of the same name in another of the folders would stand in for it.
    if (!is_regular_file(options.File)) throw Engine::Error(fmt::format("There is no file {}", options.File.string()));

    // The file's own folder comes first, then the --assets folders in the order given, then the
    // standard ones. The paths given by the user are made absolute, so they no longer depend on
    // the working directory.
    std::vector folders{absolute(options.File).parent_path()};
    for (const auto& folder : options.AssetFolders) folders.push_back(absolute(folder));
    for (const auto& folder : Engine::StandardAssetFolders("")) folders.push_back(folder);
    // The scene is started by name, not by path: "scenes/Menu.yaml" becomes "Menu", with "scenes"
    // as the first asset folder.
    return {.Name = "SceneViewer",
            .AssetFolders = folders,
            .StartScene = options.File.stem(),
            .RegisterComponents = RegisterComponents,
            .WindowSize = options.Size};
}

// The size must be set first, because the safe area is computed from the device's height. On a 960
// pixel high screen, --notch 80,40 leaves the heights from 40 to 880, measured from the bottom.
void SetScreen(const Options& options, Engine::WindowlessDevice& device) {
    if (options.Size) device.SetScreenSize(*options.Size);
    const int top = std::max(device.ScreenHeight() - options.NotchTop, 0);
    // Limited by top, so notches that overlap give an empty area and not an inverted one: a height
    // of 100 with 70,50 gives 30 for both.
    const int bottom = std::min(options.NotchBottom, top);
    device.SetSafeArea(Engine::Rect::FromMinMax(Engine::Vec2(0, bottom), Engine::Vec2(device.ScreenWidth(), top)));
}

// A tap at frame 30 held for 10 frames is pressed in frame 30 and released in frame 40. If the run
// ends before that, the release is not sent.
void QueueTaps(const Options& options, int frame, Engine::Device& device) {
    for (const Tap& tap : options.Taps) {
        if (frame == tap.Frame) device.Input().Press(tap.Place * Engine::Vec2(device.ScreenSize()));
        if (frame == tap.Frame + tap.HeldFrames) device.Input().Release();
    }
}

void Film(const Options& options, int frame, Engine::Graphics& graphics) {
    // The test for 0 must come first, as it guards the remainder. With --film 10:5, frames 10, 15,
    // 20 and so on pass.
    if (options.FilmEvery == 0 || frame < options.FilmFirst || (frame - options.FilmFirst) % options.FilmEvery != 0)
        return;

    // Frame 10 of "out/shot.png" goes to "out/shot-000010.png"; the padding keeps the files in
    // order when sorted by name.
    const std::string name = fmt::format("{}-{:06}.png", options.Screenshot.stem().string(), frame);
    Engine::SavePng(graphics.ReadScreen(), options.Screenshot.parent_path() / name);
}

void TakeScreenshot(const Engine::Application& application, const Options& options) {
    Engine::WindowlessDevice device(options.DataFolder);
    // Done before the application starts, so the scene begins with the requested screen.
    SetScreen(options, device);
    device.SetReportsOwnHeap(true);
    // Declared before the graphics and the scene, so it is destroyed after them.
    const Engine::OffscreenContext context;
    Engine::Graphics graphics;
    Engine::Scene scene(application.AssetFolders);
    Engine::StartApplication(application, scene, graphics);

    for (int frame = 1; frame <= options.Frames; ++frame) {
        // Taps go in before the step, so that the step of the same frame can react to them; the
        // film is read after it, when that frame has run.
        QueueTaps(options, frame, device);
        scene.Step(FrameSeconds);
        Film(options, frame, graphics);
    }
    Engine::SavePng(graphics.ReadScreen(), options.Screenshot);
}

// Gives the exit code. A window run returns what Play returns, while a screenshot run is judged by
// the log.
int View(const Options& options) {
    try {
        const Engine::Application application = ApplicationFor(options);
        if (options.Screenshot.empty()) return Engine::Play(application);
        TakeScreenshot(application, options);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
    // An exception caught above was logged and so counts here, as does an error logged while the
    // scene ran, even if the picture was written.
    return Engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace SceneViewer

int main(int argc, char** argv) {
    using namespace SceneViewer;
    Options options;
    try {
        // Skips the program's own name. Mistakes in the words themselves end here with the usage
        // text; a scene file that does not exist is found later, in View, and ends with
        // EXIT_FAILURE.
        options = Options::Parse({argv + 1, argv + argc});
    } catch (const Engine::Error& mistake) {
        Engine::Log::Error(mistake.what());
        Engine::Log::Info(Usage);
        return UsageExitCode;
    }
    return View(options);
}
