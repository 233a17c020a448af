/*
 * Loads any input as a scene file, plays a few frames with a tap in the middle, and checks that no
 * mesh or texture outlives it. The drawn variant does the same with a drawing set up. Errors while
 * loading are an accepted outcome; errors from the later frames are not caught.
 */
#include "tests/Fuzzing/SceneFileTarget.h"

#include "ball_game/Components.h"
#include "crushing_game/Components.h"
#include "engine/Core/Log.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/Texture.h"
#include "tests/Fuzzing/Targets.h"
#include "tests/Support/Drawing.h"
#include "tests/Support/Stage.h"

namespace Fuzzing {
namespace {

using namespace Engine;

constexpr Vec2i ScreenSize{54, 96};

// A file that starts with "# ball_game" runs as that program; one with neither game's name runs as
// the samples.
std::string ProgramOf(std::string_view file) {
    for (const std::string game : {"crushing_game", "ball_game"}) {
        if (file.starts_with("# " + game)) return game;
    }
    return "samples";
}

bool TryToLoad(Testing::Stage& stage, std::string_view file) {
    try {
        stage.LoadText(std::string(file));
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// A mistake in the file may be thrown while it loads, or be logged later; it must not end a frame.
void Play(std::string_view file, bool isDrawn) {
    // Declared first, so it also covers what is logged while the stage is torn down.
    const Log::Redirection silence([](Log::Level, std::string_view) {});
    Testing::Stage stage(ProgramOf(file));
    stage.Device().SetScreenSize(ScreenSize);
    RegisterComponents(stage.Scene().Components());
    std::optional<Testing::Drawing> drawing;
    if (isDrawn) drawing.emplace();
    if (!TryToLoad(stage, file)) return Require(stage.Scene().Roots().empty(), "a refused file adds no object");

    // A frame of one and a half physics steps keeps the two out of line: two frames cover three
    // steps.
    stage.FrameSeconds = 1.5f * Scene::PhysicsStepSeconds;
    stage.Step(2);
    stage.Tap(Vec2(ScreenSize) / 2.0f);
    stage.Scene().Step(Scene::MaxFrameSeconds);
}

// Holds only once Play has returned and its stage is gone.
void RequireNothingLeft() {
    Require(Mesh::LiveCount() == 0 && Texture::LiveCount() == 0, "meshes and textures end with the scene");
}

}  // namespace

void RegisterComponents(ComponentRegistry& registry) {
    Tav::RegisterComponents(registry);
    Zep::RegisterComponents(registry);
}

void SceneFile(std::string_view input) {
    Play(input, false);
    RequireNothingLeft();
}

void DrawnSceneFile(std::string_view input) {
    Play(input, true);
    RequireNothingLeft();
}

}  // namespace Fuzzing
