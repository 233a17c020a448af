/*
 * Drives the crushing game by taps and presses, and checks its state against the page on show. The
 * wandering operations look at the current page, press one thing and look again, with a deadline
 * in scene time. Most checks of a level hang on the page's action, which decides whether the
 * player has control and which buttons may show. Page names, level names and place names are
 * matched as plain strings.
 */
#include <algorithm>

#include <fmt/format.h>

#include "crushing_game/UI/LevelPage/TavLevelGameLayer.h"
#include "crushing_game/UI/LevelPage/TavLevelLayer.h"
#include "engine/Widgets/Button.h"
#include "tests/Robustness/Games.h"
#include "tests/crushing_game/ShippedLevels.h"

namespace Testing {

using Engine::Error;

void CrushingGame::Begin(int variant) {
    // Progress has to be stored before the scene loads. Consecutive even variants lie seven levels
    // apart, wrapping round: with 10 levels, variant 4 gives 2 * 7 % 10 + 1, so Level5. Odd
    // variants store nothing.
    if (variant % 2 == 0) StoreProgress(fmt::format("Level{}", variant / 2 * 7 % ShippedLevelCount() + 1));
    LoadMain();
}

std::string CrushingGame::PageName() {
    return Canvas().ActivePage() ? Canvas().ActivePage()->GetObject().Name() : "";
}

std::vector<Engine::Vec2> CrushingGame::Playthings() {
    std::vector<Engine::Vec2> pixels;
    for (const Tav::TavItem* item : Game().Items()) {
        if (dynamic_cast<const Tav::TavCrushItem*>(item)) pixels.push_back(PixelOf(*item));
    }
    return pixels;
}

void CrushingGame::CheckSoundness() {
    const auto pages = Canvas().Pages();
    // No active page at all is allowed, as happens while pages change.
    if (std::ranges::count_if(pages, [](const auto& page) { return page->IsActive(); }) > 1) {
        throw Error("Two pages are active");
    }
    if (const auto* page = dynamic_cast<Tav::TavLevelPage*>(Canvas().ActivePage())) CheckLevelPage(*page);
}

void CrushingGame::CheckLevelPage(const Tav::TavLevelPage& page) {
    // Read once, so that every check and message below speaks of the same action.
    const Actions action = page.Action();
    const auto check = [&](bool isSound, std::string_view flaw) {
        if (!isSound) throw Error(fmt::format("{} in action {}: {}", PageName(), static_cast<int>(action), flaw));
    };
    const bool isInPlay = action == Actions::Play || action == Actions::FirstTap;
    const bool isDecided = action == Actions::Ready || action == Actions::Failed;
    const Tav::TavLevelGameLayer& layer = *page.GameLayer();

    check(Game().Level() == Game().GetLevel(page.LevelIndex), "the game holds another level");
    check(Game().Handler() == &layer, "the game reports to another page");
    // Equality works both ways: control missing during play is as wrong as control outside it.
    check(Game().IsControlEnabled() == isInPlay, "control is wrong");
    check(!isDecided || Game().Score() > 0, "the level is decided before any crush");
    // Each button must be active in its own action and inactive in all others.
    check(layer.NextButton->GetObject().IsActive() == (action == Actions::Ready), "Next is wrong");
    check(layer.ReplayBigButton->GetObject().IsActive() == (action == Actions::Failed), "Replay is wrong");
    // The rest holds only while the player may act; in other actions the menu or the fader may
    // rightly be there.
    if (!isInPlay) return;
    check(page.LevelLayerLinked()->MenuPanel.IsInactive(), "play goes on under the menu");
    check(page.LevelLayerLinked()->InterFaderLayer.IsInactive(), "play goes on under the fader");
    check(Tav::Prefs().NextLevelName() == page.GetObject().Name(), "another level is stored");
}

void CrushingGame::NotePlaces(std::set<std::string>& places) {
    // Several places can be noted in one call, and an empty name goes in while no page is active.
    places.insert(PageName());
    if (Device().Advertising().IsShowing()) places.insert("an advertisement");
    const auto* page = dynamic_cast<Tav::TavLevelPage*>(Canvas().ActivePage());
    if (!page) return;

    if (Game().Score() > 0) places.insert("a crush");
    if (page->Action() == Actions::Menu) places.insert("the menu");
    if (page->Action() == Actions::ReplayReloadLevel) places.insert("a replay");
    if (page->Action() == Actions::Ready) places.insert("a win");
    if (page->Action() == Actions::Failed) places.insert("a loss");
}

std::set<std::string> CrushingGame::PlacesToReach() {
    // These must match the strings of NotePlaces letter by letter; the first two are names of
    // pages.
    return {"Consent", "LevelSelector", "an advertisement", "a crush", "the menu", "a replay", "a win", "a loss"};
}

void CrushingGame::GoToSelector() {
    // The longest wait is for an advertisement that never answers, which the game gives a minute.
    const double deadline = Scene().Time().Elapsed + 90;
    // The deadline is looked at between presses, so a single press may run past it.
    while (PageName() != "LevelSelector") {
        if (Scene().Time().Elapsed > deadline) throw Error("There is no way out of the page '" + PageName() + "'");
        PressTowardsSelector();
    }
    AwaitPage("LevelSelector");
}

void CrushingGame::PressTowardsSelector() {
    // One step per call, as the caller loops: Back if it is shown, else Age until that consent is
    // stored, then Play.
    if (PageName() == "Consent") return Press(Shown("Back") ? "Back" : Tav::Prefs().IsConsentForAge() ? "Play" : "Age");
    // Also taken when no page is active, since a dynamic_cast of null gives null. Waiting lets
    // scene time advance towards the caller's deadline.
    if (!dynamic_cast<Tav::TavLevelPage*>(Canvas().ActivePage())) return RunFor(0.5f);
    Press(Shown("Levels") ? "Levels" : "Menu");
}

void CrushingGame::AwaitControl() {
    // The page is tested first, so control is not asked for while pages change.
    if (!RunUntil([&] { return Canvas().ActivePage() && Game().IsControlEnabled(); })) {
        throw Error("The player gets no control on the page '" + PageName() + "'");
    }
}

void CrushingGame::PlayFirstLevel() {
    Press("Level1");
    Press("Play");
    AwaitControl();
    // Ends when control is taken away or no block is left. A loss ends it too, but then the wait
    // for Ready does not succeed.
    while (Game().IsControlEnabled() && Game().ItemGetFirstCrush()) {
        CrushBlock();
        RunFor(1);
    }
    AwaitAction(Actions::Ready);
}

void CrushingGame::SkipLevel() {
    // The name and the button's place are taken first, because the taps replace the page that
    // holds them. Skip must be on show here, as its pointer is used unchecked.
    const std::string next = Page().NextLevel.LinkedName;
    const Engine::Vec2 button = PixelsOf(*Shown("Skip")).Center();
    for (int taps = 0; taps < 6; ++taps) Tap(button);
    if (!RunUntil([&] { return PageName() == next; })) throw Error(next + " did not open");
    AwaitControl();
}

void CrushingGame::VisitAllLevels(const std::function<void()>& inLevel) {
    Press("Level1");
    Press("Play");
    AwaitControl();
    // The number merely counts. Which level comes next is decided by the link that SkipLevel
    // follows, so the chain has to start at Level1.
    for (int number = 1; number <= ShippedLevelCount(); ++number) {
        // The level is left with pieces in the air and a ball on its way.
        const Tav::TavCrushItem* block = Game().ItemGetFirstCrush();
        if (!block) throw Error(PageName() + " has no block to crush; did it load?");
        Tap(PixelOf(*block));
        RunFor(0.5f);
        inLevel();
        // The first tap may have left nothing to crush, hence the test before back().
        if (const auto pixels = Playthings(); !pixels.empty()) Tap(pixels.back());
        SkipLevel();
    }
    GoToSelector();
}

}  // namespace Testing
