/*
 * Drives the game by launching it over one data folder, waiting for conditions and tapping pixels.
 * A launch restarts first, then stores any progress it was given and loads Main last, so the game
 * starts with those preferences in place. The waiting helpers hand their result to Require, which
 * throws if the condition was never met, so a test ends at the first thing that does not happen.
 */
#include "tests/crushing_game/GameRun.h"

#include <fmt/format.h>

#include "crushing_game/Components.h"
#include "crushing_game/Game/TavTargetItem.h"
#include "engine/Rendering/Camera.h"
#include "engine/Widgets/CanvasText.h"
#include "engine/Widgets/RectTransform.h"

namespace Tav {
namespace {

constexpr float SettlingSeconds = 1.2f;

}  // namespace

void GameRun::Launch() {
    Restart(mDataFolder.Path());
    LoadMain();
}

void GameRun::LaunchAt(const std::string& storedLevelName) {
    Restart(mDataFolder.Path());
    StoreProgress(storedLevelName);
    LoadMain();
}

void GameRun::LaunchIntoPlay() {
    LaunchAt("Level1");
    AwaitPage("Level1");
    AwaitAction(Actions::FirstTap);
}

void GameRun::StoreProgress(const std::string& levelName) {
    Device().Preferences().SetInt("-$Default$IsConsentForAge", 1);
    Device().Preferences().SetString("-$Default$NextLevelName", levelName);
}

void GameRun::LoadMain() {
    RegisterComponents(Scene().Components());
    Scene().Load("Main");
    Step();
}

TavLevelPage& GameRun::Page() {
    // The cast gives null both for a page of another kind and for no page at all, so one check
    // covers the two cases.
    auto* page = dynamic_cast<TavLevelPage*>(Canvas().ActivePage());
    Require(page, "an active level page");
    return *page;
}

std::vector<std::string> GameRun::Progress() {
    constexpr std::string_view Prefix = "progression ";
    std::vector<std::string> events;
    for (const std::string& event : Device().Analytics().RecentEvents()) {
        if (event.starts_with(Prefix)) events.push_back(event.substr(Prefix.size()));
    }
    return events;
}

void GameRun::AwaitPage(std::string_view name) {
    Require(RunUntil([&] { return Canvas().GetPageByName(name).IsActive(); }), name);
    RunFor(SettlingSeconds);
}

void GameRun::AwaitAction(Actions action) {
    // Page() itself throws while no level page is active, so the page has to be awaited before the
    // action, as LaunchIntoPlay does.
    Require(RunUntil([&] { return Page().Action() == action; }), fmt::format("action {}", static_cast<int>(action)));
    RunFor(SettlingSeconds);
}

Engine::SceneObject* GameRun::Shown(std::string_view name) {
    Engine::SceneObject* found = nullptr;
    ObjectAt("Interface").ForEachInTree(Engine::Search::ActiveOnly, [&](Engine::SceneObject& object) {
        if (object.Name() == name) found = &object;
    });
    return found;
}

std::string GameRun::TextOf(std::string_view name) {
    Require(Shown(name), name);
    return Shown(name)->GetComponent<Engine::CanvasText>()->Text();
}

Engine::Rect GameRun::PixelsOf(const Engine::SceneObject& widget) {
    const auto corners = widget.GetComponent<Engine::RectTransform>()->WorldCorners();
    return Engine::Rect::FromMinMax(corners[0], corners[2]);
}

Engine::Vec2 GameRun::PixelOf(const Engine::Component& inWorld) {
    return Engine::Camera::Main()->WorldToScreenPoint(inWorld.GetTransform().Position());
}

void GameRun::Press(std::string_view name) {
    Require(Shown(name), name);
    Tap(PixelsOf(*Shown(name)).Center());
    RunFor(0.5f);
}

void GameRun::CrushBlock() {
    // A block must be left, since the handle is dereferenced at once. The wait below then relies
    // on the handle turning false when the block is destroyed.
    const Engine::Handle<TavCrushItem> block = Game().ItemGetFirstCrush();
    Tap(PixelOf(*block));
    Require(RunUntil([&] { return !block; }, 2), "the crush");
}

void GameRun::CrushAllBlocks() {
    // Asks for the first block afresh on each pass, because the one just crushed is gone; without
    // any block the loop does nothing.
    while (Game().ItemGetFirstCrush()) {
        CrushBlock();
        RunFor(1);
    }
}

void GameRun::RemoveTargets() {
    for (TavTargetItem* target : Game().ItemsT->GetObject().GetComponentsInTree<TavTargetItem>()) {
        Game().ItemDelete(target);
    }
}

void GameRun::Require(bool condition, std::string_view what) {
    if (!condition) throw Engine::Error(fmt::format("The test waited in vain for {}", what));
}

}  // namespace Tav
