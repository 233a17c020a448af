#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/ball_game/BallGameDriver.h"
#include "tests/crushing_game/GameRun.h"

// The two shipped games behind the same operations, so that each test is written once. Whatever cannot be done, and
// any flaw, throws.

namespace Testing {

class CrushingGame : public Tav::GameRun {
public:
    /// Loads the scene, as a new player's for an odd `variant`, else as that of one who stopped at some level.
    void Begin(int variant);
    std::vector<Engine::Vec2> Playthings();
    /// What must hold after every frame.
    void CheckSoundness();

    /// Adds the names of where the game is now.
    void NotePlaces(std::set<std::string>& places);
    /// Those that a monkey has to reach before its survival means anything.
    static std::set<std::string> PlacesToReach();

    /// From wherever the game is, by taps alone.
    void GoToSelector();
    /// From the selector, until the level is won.
    void PlayFirstLevel();
    /// From the selector and back to it, playing a little of each level and then calling `inLevel`.
    void VisitAllLevels(const std::function<void()>& inLevel);
    /// Presses the hidden button until the game goes on, and returns when the next level can be played.
    void SkipLevel();
    void AwaitControl();

    /// Empty while pages change.
    std::string PageName();

private:
    void CheckLevelPage(const Tav::TavLevelPage& page);
    void PressTowardsSelector();
};

class BallGame : public Stage {
public:
    BallGame() : Stage("ball_game") {}

    void Begin(int variant);
    std::vector<Engine::Vec2> Playthings();
    void CheckSoundness();

    void NotePlaces(std::set<std::string>& places);
    static std::set<std::string> PlacesToReach();

    void GoToSelector();
    /// From the selector, until the ball has broken something.
    void PlayFirstLevel();
    void VisitAllLevels(const std::function<void()>& inLevel);

private:
    BallGameDriver mDriver{*this};
};

}  // namespace Testing
