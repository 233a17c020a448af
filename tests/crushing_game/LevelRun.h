#pragma once

#include <optional>
#include <string>
#include <vector>

#include "crushing_game/Game/TavCrushItem.h"
#include "crushing_game/Game/TavGame.h"
#include "tests/Support/Stage.h"

namespace Testing {

/// Keeps what the game last reported.
class GameRecorder : public Engine::Component, public Tav::TavGameHandler {
public:
    int All = 0;
    int Valid = 0;
    int Ready = 0;
    int Score = 0;
    int Balls = 0;
    int Arrivals = 0;

    void OnRefreshingGameContainer() override {}
    void OnTargetIsRefreshing(int all, int valid, int ready) override {
        All = all;
        Valid = valid;
        Ready = ready;
    }
    void OnScoreIsRefreshing(int score) override { Score = score; }
    void OnCrusherBallsIsRefreshing(int counter) override { Balls = counter; }
    void OnCrushDestroyed() override { ++Arrivals; }
};

/// The shipped world without its interface, played by taps on the screen.
class LevelRun {
public:
    enum class Outcomes { Undecided, Failed, Ready, Perfect };
    friend constexpr auto NamesOf(Outcomes) { return std::array{"Undecided", "Failed", "Ready", "Perfect"}; }

    /// The stage must have the crushing game's assets and an empty scene.
    explicit LevelRun(Stage& stage);

    Tav::TavGame& Game() const { return *mGame; }
    const GameRecorder& Reported() const { return *mRecorder; }

    /// Loads a level and gives the player control, as its page does after the begin animation.
    void Start(int number) { Start(*mGame->GetLevel(number)); }
    void Start(Tav::TavLevel& level);
    /// Seconds since Start.
    float Time() const;
    /// As the level page judges it. It stays, and control is off, from the frame that decides it.
    Outcomes Outcome() const { return mOutcome; }

    void Step();
    /// Both stop early when the level is decided.
    void RunTo(float time);
    void RunFor(float seconds) { RunTo(Time() + seconds); }

    /// The blocks that are still whole.
    std::vector<Tav::TavCrushItem*> Blocks() const;
    Tav::TavCrushItem* FindBlock(std::string_view name) const { return FindBlock(*mGame, name); }
    static Tav::TavCrushItem* FindBlock(const Tav::TavGame& game, std::string_view name);
    /// A pixel at which a player can see and tap the block now, clear of the screen's edges and of the clouds.
    static std::optional<Engine::Vec2> TapPoint(const Tav::TavCrushItem& block);
    /// Queues a tap for the next frame; false when the block is out of reach or no ball is in stock.
    [[nodiscard]] bool Tap(const Tav::TavCrushItem& block);

private:
    Stage& mStage;
    Engine::Handle<Tav::TavGame> mGame;
    Engine::Handle<GameRecorder> mRecorder;
    double mStartTime = 0;
    Outcomes mOutcome = Outcomes::Undecided;
};

}  // namespace Testing
