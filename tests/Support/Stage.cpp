/*
 * Owns a device and a scene and drives them by hand, one frame of FrameSeconds at a time. Running
 * for a time, running until a condition and tapping all come down to Step, so nothing moves
 * between calls. Restart replaces both parts and also serves the constructor.
 */
#include "tests/Support/Stage.h"

#include <gtest/gtest.h>

#include "engine/Player/Modules.h"
#include "tests/Support/TemporaryFolder.h"

namespace Testing {

Stage::Stage(std::string program, const std::filesystem::path& dataFolder) : mProgram(std::move(program)) {
    Restart(dataFolder);
}

Stage::~Stage() {
    // The scene goes before the device it runs on.
    mScene.reset();
    mDevice.reset();
    for (const std::filesystem::path& folder : TemporaryFolder::TakeReappeared()) {
        ADD_FAILURE() << "The data folder " << folder << " was written again after it was removed; restart the "
                      << "stage before the folder goes, so that the device quits while it is there";
    }
}

void Stage::Restart(const std::filesystem::path& dataFolder) {
    mScene.reset();
    // emplace destroys the old device first, so it has quit before the new one opens the data
    // folder.
    mDevice.emplace(dataFolder);
    Engine::AddEngineModules(mScene.emplace(Engine::StandardAssetFolders(mProgram)));
}

void Stage::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) Scene().Step(FrameSeconds);
}

void Stage::RunFor(float seconds) {
    Step(Engine::RoundToInt(seconds / FrameSeconds));
}

bool Stage::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is asked before the first step and again after the last. A limit of 10 seconds
    // at 1/60 allows 600 steps.
    for (int left = Engine::RoundToInt(limitSeconds / FrameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Stage::Tap(const Engine::Vec2& pixel) {
    Device().Input().Tap(pixel);
    Step(2);
}

void Stage::LoadText(const std::string& yaml) {
    Scene().Assets().AddFile("Test.yaml", yaml);
    Scene().LoadAdditive("Test");
}

Engine::SceneObject& Stage::ObjectAt(std::string_view path) {
    Engine::SceneObject* object = Scene().Find(path);
    if (!object) throw Engine::Error("There is no object " + std::string(path));
    return *object;
}

}  // namespace Testing
