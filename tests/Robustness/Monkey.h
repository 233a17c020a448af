#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Core/Random.h"
#include "tests/Support/Stage.h"

namespace Engine {
class Graphics;
}

namespace Testing {

/// Mistreats a running game in the ways that a player and a machine can: taps on anything at any moment, drags, extra
/// fingers, resizes, stalls, jumps of the clock and broken advertising. What it does depends only on its seed and on
/// what it sees.
class Monkey {
public:
    /// Also seeds the device, and may break its advertising: make the monkey before the scene is loaded.
    Monkey(Stage& stage, int seed);

    /// The pixels that are worth pressing in the game itself, apart from its widgets.
    std::function<std::vector<Engine::Vec2>()> Playthings;
    std::function<void()> AfterFrame;
    /// When set, the frames that follow a resize and a share of the others are really drawn.
    Engine::Graphics* Graphics = nullptr;

    /// Runs at least that many frames, and stops wherever the last prank ends.
    void Play(int frames);
    /// Lifts all fingers and gives the screen its usual shape. No further advertisement will show, but the game may
    /// still be waiting for one.
    void Leave();

private:
    void PlayPrank();

    void PlayTheGame();
    void TapWidget();
    void HammerWidget();
    void TapWidgetsInHaste();
    void PressWidgetAndLinger();
    void TapAnywhere();
    void Drag();
    void UseSeveralFingers();
    void Resize();
    void Stall();
    void ChangeFrameRate();
    void ChangeAdvertising();
    void Wait();

    std::vector<Engine::Vec2> WidgetGroup();
    Engine::Vec2 AnyWidget();
    Engine::Vec2 AnyPlaything();
    /// Now and then beyond the screen, where a drag can take the pointer.
    Engine::Vec2 AnyPixel();
    Engine::LocalAdvertising::Outcome AnyOutcome();
    bool OneIn(int count) { return mRandom.Range(0, count) == 0; }
    template <class List>
    auto OneOf(const List& list) {
        return list[mRandom.Range(0, static_cast<int>(std::size(list)))];
    }

    void Tap(const Engine::Vec2& pixel);
    void Step(float seconds);
    /// From `fewest` to `most` frames.
    void StepSome(int fewest, int most);
    Engine::Input& Input() { return mStage.Device().Input(); }

    Stage& mStage;
    Engine::Random mRandom;
    Engine::Vec2i mUsualScreenSize;
    float mFrameSeconds = 1.0f / 30;
    int mFrameCount = 0;
    bool mWasResized = false;
};

}  // namespace Testing
