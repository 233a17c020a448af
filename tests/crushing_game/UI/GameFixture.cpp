/*
 * Drives the game as a player would: it launches the main scene, waits for pages and actions, and
 * taps at the pixels where widgets and blocks appear. Waits go through Require, which throws when
 * the time runs out. Launches share one data folder, so preferences saved in one are found by the
 * next.
 */
#include "tests/crushing_game/UI/GameFixture.h"

#include "crushing_game/Components.h"
#include "crushing_game/Game/TavTargetItem.h"
#include "engine/Rendering/Camera.h"
#include "engine/Widgets/CanvasText.h"
#include "engine/Widgets/RectTransform.h"

namespace Tav {
namespace {

// Added after a page or action is reached, as it can be reached before the screen has come to
// rest.
constexpr float SettlingSeconds = 1.2f;

}  // namespace

void GameFixture::Launch() {
    Restart(mDataFolder.Path());
    LoadMain();
}

// The preferences go in between the restart and the load, so the scene starts with them. The
// stored age consent lets the start go past the consent page.
void GameFixture::LaunchAt(const std::string& storedLevelName) {
    Restart(mDataFolder.Path());
    Device().Preferences().SetInt("-$Default$IsConsentForAge", 1);
    Device().Preferences().SetString("-$Default$NextLevelName", storedLevelName);
    LoadMain();
}

void GameFixture::LaunchIntoPlay() {
    LaunchAt("Level1");
    AwaitPage("Level1");
    AwaitAction(Actions::FirstTap);
}

void GameFixture::LoadMain() {
    RegisterComponents(Scene().Components());
    Scene().Load("Main");
    Step();
}

// Throws unless a level page is active, so wait for the page with AwaitPage before calling
// AwaitAction, which polls this.
TavLevelPage& GameFixture::Page() {
    auto* page = dynamic_cast<TavLevelPage*>(Canvas().ActivePage());
    Require(page, "an active level page");
    return *page;
}

// Keeps the order of the events and cuts the prefix: "progression Start user0101" becomes "Start
// user0101".
std::vector<std::string> GameFixture::Progress() {
    constexpr std::string_view Prefix = "progression ";
    std::vector<std::string> events;
    for (const std::string& event : Device().Analytics().RecentEvents()) {
        if (event.starts_with(Prefix)) events.push_back(event.substr(Prefix.size()));
    }
    return events;
}

void GameFixture::AwaitPage(std::string_view name) {
    Require(RunUntil([&] { return Canvas().GetPageByName(name).IsActive(); }), name);
    RunFor(SettlingSeconds);
}

void GameFixture::AwaitAction(Actions action) {
    Require(RunUntil([&] { return Page().Action() == action; }), fmt::format("action {}", static_cast<int>(action)));
    RunFor(SettlingSeconds);
}

// Gives the last match of the walk when several active objects share the name, and null when there
// is none, so tests can also ask whether something is hidden.
Engine::SceneObject* GameFixture::Shown(std::string_view name) {
    Engine::SceneObject* found = nullptr;
    ObjectAt("Interface").ForEachInTree(Engine::Search::ActiveOnly, [&](Engine::SceneObject& object) {
        if (object.Name() == name) found = &object;
    });
    return found;
}

std::string GameFixture::TextOf(std::string_view name) {
    Require(Shown(name), name);
    return Shown(name)->GetComponent<Engine::CanvasText>()->Text();
}

Engine::Rect GameFixture::PixelsOf(const Engine::SceneObject& widget) {
    const auto corners = widget.GetComponent<Engine::RectTransform>()->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, as the lowest and the highest point.
    return Engine::Rect::FromMinMax(corners[0], corners[2]);
}

Engine::Vec2 GameFixture::PixelOf(const Engine::Component& inWorld) {
    return Engine::Camera::Main()->WorldToScreenPoint(inWorld.GetTransform().Position());
}

// Taps the place and not the button itself, so whatever lies on top takes the tap. The half second
// afterwards matters to tests that count time.
void GameFixture::Press(std::string_view name) {
    Require(Shown(name), name);
    Tap(PixelsOf(*Shown(name)).Center());
    RunFor(0.5f);
}

void GameFixture::CrushBlock() {
    // The handle turns empty when the block is destroyed, which is what the wait below watches
    // for.
    const Engine::Handle<TavCrushItem> block = Game().ItemGetFirstCrush();
    Tap(PixelOf(*block));
    Require(RunUntil([&] { return !block; }, 2), "the crush");
}

void GameFixture::CrushAllBlocks() {
    // Asks anew in each pass, since one ball or its consequences may remove several blocks.
    while (Game().ItemGetFirstCrush()) {
        CrushBlock();
        RunFor(1);
    }
}

// Takes the targets away without a throw, which makes the level a loss at a chosen moment.
void GameFixture::RemoveTargets() {
    for (TavTargetItem* target : Game().ItemsT->GetObject().GetComponentsInTree<TavTargetItem>()) {
        Game().ItemDelete(target);
    }
}

// An exception ends the whole test even from a nested helper, where an ASSERT would only leave the
// helper.
void GameFixture::Require(bool condition, std::string_view what) {
    if (!condition) throw Engine::Error(fmt::format("The test waited in vain for {}", what));
}

}  // namespace Tav
