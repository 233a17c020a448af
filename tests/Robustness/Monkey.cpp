/*
 * Plays random pranks on a stage until enough frames have passed. Play draws pranks by weight;
 * each picks its targets through the Any functions and advances the scene through Step, which
 * counts the frame and calls AfterFrame. Playthings and AfterFrame have to be set before Play, as
 * calling an empty std::function throws. All choices come from one seeded generator, so adding,
 * dropping or reordering a draw changes everything that a seed does afterwards.
 */
#include "tests/Robustness/Monkey.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/Control.h"
#include "engine/Widgets/RectTransform.h"
#include "engine/Widgets/WidgetSystem.h"

namespace Testing {
namespace {

using namespace Engine;
using Outcome = LocalAdvertising::Outcome;

constexpr int FramesPerDrawing = 40;
constexpr int FingerCount = 3;

// On an overlay canvas world coordinates already are pixels; elsewhere the main camera has to
// project them. The control needs a Canvas at or above it.
Vec2 PixelOf(const Control& control) {
    const SceneObject& object = control.GetObject();
    const Vec3 center = object.GetTransform().PointToWorld({RectTransform::RectOf(&object).Center(), 0});
    return object.GetComponentUpwards<Canvas>()->IsOverlay() ? center : Camera::Main()->WorldToScreenPoint(center);
}

int CountWidgets() {
    int count = 0;
    WidgetSystem::Current().Controls.ForEach([&](const Control&) { ++count; });
    return count;
}

}  // namespace

// The usual size is stored in the initialiser, before the body may shrink the screen to one pixel.
// The device's generator is seeded from this one, so a single seed settles both.
Monkey::Monkey(Stage& stage, int seed) : mStage(stage), mRandom(seed), mUsualScreenSize(stage.Device().ScreenSize()) {
    stage.Device().Random().Seed(mRandom.NextBits());
    if (OneIn(4)) stage.Device().Advertising().InitializeOutcome = AnyOutcome();
    if (OneIn(4)) stage.Device().SetScreenSize({1, 1});
}

void Monkey::Play(int frames) {
    // Pranks are not cut short, so the count may overshoot. One that runs no frame just leads to
    // another draw.
    for (const int end = mFrameCount + frames; mFrameCount < end;) PlayPrank();
}

// Input is let go before the last frames run, so that the game sees the release. Those frames
// bypass Step: AfterFrame is not called and the frame count stands still.
void Monkey::Leave() {
    Input().Release();
    for (int finger = 0; finger < FingerCount; ++finger) Input().CancelTouch(finger);
    mStage.Device().SetScreenSize(mUsualScreenSize);
    mStage.Device().SetSafeArea(Rect::FromMinMax({}, mUsualScreenSize));
    mStage.Device().Advertising().ShowOutcome = Outcome::Fail;
    mStage.RunFor(0.5f);
}

void Monkey::PlayPrank() {
    static constexpr std::pair<void (Monkey::*)(), int> WeightedPranks[] = {
        {&Monkey::TapWidget, 22},
        {&Monkey::HammerWidget, 12},
        {&Monkey::TapWidgetsInHaste, 10},
        {&Monkey::PressWidgetAndLinger, 4},
        {&Monkey::PlayTheGame, 10},
        {&Monkey::TapAnywhere, 6},
        {&Monkey::Drag, 3},
        {&Monkey::UseSeveralFingers, 3},
        {&Monkey::Resize, 10},
        {&Monkey::Stall, 6},
        {&Monkey::ChangeFrameRate, 4},
        {&Monkey::ChangeAdvertising, 4},
        {&Monkey::Wait, 6},
    };
    // The weights add up to 100 and the lot runs from 0 to 99, so some prank is found. A lot of 40
    // falls to 18, 6 and then -4, which picks TapWidgetsInHaste. With a smaller sum, some lots
    // would do nothing.
    int lot = mRandom.Range(0, 100);
    for (const auto& [prank, percent] : WeightedPranks) {
        if ((lot -= percent) < 0) return (this->*prank)();
    }
}

// The hands.

// It stops when other widgets appear, as at the end of a level, so that the next prank meets them while they are new.
void Monkey::PlayTheGame() {
    // Without this, AnyPlaything would fall back on arbitrary pixels.
    if (Playthings().empty()) return;
    constexpr float Beat = Scene::MaxFrameSeconds;
    const int widgetCount = CountWidgets();
    for (int beats = mRandom.Range(10, 200); beats > 0 && CountWidgets() == widgetCount; --beats) {
        // On one beat in three the button changes state: a held one is released, a free one
        // pressed on a plaything.
        if (OneIn(3)) Input().Button().IsHeld ? Input().Release() : Input().Press(AnyPlaything());
        Step(Beat);
    }
    Input().Release();
}

void Monkey::TapWidget() {
    Tap(AnyWidget());
    StepSome(0, 12);
}

void Monkey::HammerWidget() {
    const Vec2 pixel = AnyWidget();
    // The pixel is chosen once, so later taps hit whatever has come to lie there.
    for (int taps = OneIn(2) ? 2 : 7; taps > 0; --taps) {
        Tap(pixel);
        StepSome(0, 2);
    }
}

// The second and third land in the transition that the first has begun.
void Monkey::TapWidgetsInHaste() {
    for (int taps = 0; taps < 3; ++taps) Tap(AnyWidget());
}

// The press outlasts whatever the next pranks do, up to their first release.
void Monkey::PressWidgetAndLinger() {
    Input().Press(AnyWidget());
    StepSome(1, 20);
}

void Monkey::TapAnywhere() {
    const Vec2 pixel = AnyPixel();
    // Goes to the input directly, because the monkey's own Tap does not choose a button.
    Input().Tap(pixel, mRandom.Range(0, Input::ButtonCount));
    StepSome(2, 4);
}

void Monkey::Drag() {
    Input().Press(OneIn(2) ? AnyWidget() : AnyPixel());
    for (int moves = 0; moves < 4; ++moves) {
        StepSome(1, 4);
        // The frames before each move let the game see the previous position. The last move and
        // the release reach it in the same frame.
        Input().MovePointer(AnyPixel());
    }
    Input().Release();
    StepSome(1, 2);
}

void Monkey::UseSeveralFingers() {
    for (int finger = 0; finger < FingerCount; ++finger) {
        Input().BeginTouch(finger, OneIn(2) ? AnyWidget() : AnyPlaything());
        StepSome(0, 2);
    }
    // The lifting starts at a random finger and wraps round: 2, 0, 1 for a first of 2.
    const int first = mRandom.Range(0, FingerCount);
    for (int lifted = 0; lifted < FingerCount; ++lifted) {
        const int finger = (first + lifted) % FingerCount;
        OneIn(3) ? Input().CancelTouch(finger) : Input().EndTouch(finger, AnyWidget());
        StepSome(1, 2);
    }
}

// The machine.

void Monkey::Resize() {
    constexpr std::array Sides{1, 1, 2, 7, 90, 320, 540, 960, 1400};
    const Vec2i size = OneIn(2) ? mUsualScreenSize : Vec2i{OneOf(Sides), OneOf(Sides)};
    // Cut off at both top and bottom. At most half the height, so the area never turns inside out:
    // a height of 90 gives 45, and a height of 1 gives 0 by integer division.
    const float notch = OneIn(4) ? std::min(80, size.y / 2) : 0;
    mStage.Device().SetScreenSize(size);
    mStage.Device().SetSafeArea(Rect::FromMinMax({0, notch}, Vec2(size) - Vec2(0, notch)));
    // StepSome may run no frame here; the flag then waits for the first frame of a later prank.
    mWasResized = true;
    StepSome(0, 3);
}

void Monkey::Stall() {
    // The longer ones make advertisements due.
    Step(OneOf(std::array{0.0f, 0.5f, 60.0f, 300.0f, 86'400.0f}));
    if (OneIn(8)) mStage.Device().SetUtcTime(mStage.Device().UtcTime() - 3600);
}

void Monkey::ChangeFrameRate() {
    // Stays in force until this prank is drawn again. Ten frames a second is listed twice and so
    // twice as likely.
    mFrameSeconds = 1.0f / OneOf(std::array{10, 10, 15, 30, 60, 144});
}

void Monkey::ChangeAdvertising() {
    LocalAdvertising& advertising = mStage.Device().Advertising();
    advertising.LoadOutcome = AnyOutcome();
    advertising.ShowOutcome = AnyOutcome();
    advertising.Click();
    mStage.Device().SetFullScreenAllowed(!OneIn(3));
}

void Monkey::Wait() {
    StepSome(10, 50);
}

// Choices.

// Siblings count as one, so that a grid of level tiles does not drown the Play button beside it.
std::vector<Vec2> Monkey::WidgetGroup() {
    // A list in order of discovery, not a map sorted by pointer, whose order could change between
    // runs and break the repeatability of a seed.
    std::vector<std::pair<const Transform*, std::vector<Vec2>>> groups;
    WidgetSystem::Current().Controls.ForEach([&](const Control& control) {
        const Transform* parent = control.GetTransform().Parent();
        auto group = std::ranges::find(groups, parent, [](const auto& entry) { return entry.first; });
        if (group == groups.end()) group = groups.insert(group, {parent, {}});
        group->second.push_back(PixelOf(control));
    });
    // Two draws, first a group and then a pixel in it: beside 50 tiles under one parent, a lone
    // button elsewhere is hit half the time instead of once in 51.
    return groups.empty() ? std::vector<Vec2>() : OneOf(groups).second;
}

Vec2 Monkey::AnyWidget() {
    const std::vector<Vec2> pixels = WidgetGroup();
    return pixels.empty() ? AnyPixel() : OneOf(pixels);
}

Vec2 Monkey::AnyPlaything() {
    const std::vector<Vec2> pixels = Playthings();
    return pixels.empty() ? AnyPixel() : OneOf(pixels);
}

Vec2 Monkey::AnyPixel() {
    const float margin = OneIn(8) ? 3 : 0;
    // With the margin, shares run from -3 to 4, up to three screens beyond either edge. Braces fix
    // the order of the two draws, x before y.
    const Vec2 share{mRandom.Range(-margin, 1 + margin), mRandom.Range(-margin, 1 + margin)};
    return share * Vec2(mStage.Device().ScreenSize());
}

Outcome Monkey::AnyOutcome() {
    return OneOf(std::array{Outcome::Succeed, Outcome::Succeed, Outcome::Succeed, Outcome::Fail, Outcome::StaySilent});
}

// Frames.

void Monkey::Tap(const Vec2& pixel) {
    Input().Tap(pixel);
    StepSome(2, 2);
}

void Monkey::Step(float seconds) {
    // The exchange stands first so that it clears the flag even on a frame that is due for drawing
    // anyway. Otherwise frames 0, 40, 80 and so on are drawn.
    const bool isDrawn = std::exchange(mWasResized, false) || mFrameCount % FramesPerDrawing == 0;
    RenderSystem::Current().Attach(isDrawn ? Graphics : nullptr);
    mStage.Scene().Step(seconds);
    // Detached again at once, so the graphics stay attached for this one step only.
    RenderSystem::Current().Attach(nullptr);
    ++mFrameCount;
    AfterFrame();
}

void Monkey::StepSome(int fewest, int most) {
    // Range leaves out its upper bound, hence the + 1: StepSome(2, 2) runs exactly two frames.
    for (int frames = mRandom.Range(fewest, most + 1); frames > 0; --frames) Step(mFrameSeconds);
}

}  // namespace Testing
