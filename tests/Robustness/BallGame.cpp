/*
 * Plays the ball game through its driver, which opens levels, clicks and steps a bot. Checks and
 * notes read the driver's game and canvas between frames. Time limits count scene time, so they
 * depend on frames run and not on the speed of the machine.
 */
#include "tests/Robustness/Games.h"

namespace Testing {

using Engine::Error;

void BallGame::Begin(int /*variant*/) {
    mDriver.Start();
}

std::vector<Engine::Vec2> BallGame::Playthings() {
    std::vector<Engine::Vec2> pixels;
    if (!mDriver.Game().Level()) return pixels;
    for (const Zep::ZepItem* item : mDriver.Game().GetTopItems(3, true)) {
        // Halfway between GridPos.x and the right edge, at the height of the top: x 2, right 4 and
        // top 3 give (3, 3).
        pixels.push_back(mDriver.PixelOfPlace(Engine::Vec2(item->GridPos.x + item->Right(), 2 * item->Top()) / 2.0f));
    }
    return pixels;
}

void BallGame::CheckSoundness() {
    const Zep::ZepGame& game = mDriver.Game();
    if (const std::string flaw = FindFlaw(game); !flaw.empty()) throw Error(flaw);

    const auto* page = mDriver.Canvas().ActivePage();
    // Without an active page there is nothing to compare.
    if (page && game.Level() != page->GetObject().GetComponent<Zep::ZepLevel>()) {
        throw Error(mDriver.PageName() + " has not got its level");
    }
}

void BallGame::NotePlaces(std::set<std::string>& places) {
    places.insert(mDriver.Game().Level() ? "a level" : mDriver.PageName());
    const auto isFalling = [](const auto& item) { return item->FallingY > 0; };
    if (std::ranges::any_of(mDriver.Game().Items(), isFalling)) places.insert("a fall");
}

std::set<std::string> BallGame::PlacesToReach() {
    return {"LevelSelector", "a level", "a fall"};
}

void BallGame::GoToSelector() {
    RunFor(2);
    if (mDriver.PageName() != "LevelSelector") mDriver.LeaveLevel();
    RunFor(2);
}

void BallGame::PlayFirstLevel() {
    mDriver.OpenLevel(1);
    const std::ptrdiff_t baseCount = mDriver.BaseCount();
    const double deadline = Scene().Time().Elapsed + 30;
    // Any change of the base count ends the loop; after thirty seconds without one it throws.
    while (mDriver.BaseCount() == baseCount) {
        if (Scene().Time().Elapsed > deadline) throw Error("The ball breaks nothing");
        mDriver.StepBot();
    }
}

void BallGame::VisitAllLevels(const std::function<void()>& inLevel) {
    for (int number = 1; number <= BallGameDriver::LevelCount; ++number) {
        mDriver.OpenLevel(number);
        mDriver.Click("Refresh");
        // The bot plays four seconds before the callback sees the level.
        for (const double end = Scene().Time().Elapsed + 4; Scene().Time().Elapsed < end;) mDriver.StepBot();
        inLevel();
        mDriver.LeaveLevel();
    }
    GoToSelector();
}

}  // namespace Testing
