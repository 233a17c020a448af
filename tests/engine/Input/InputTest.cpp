/*
 * Queues presses, keys, moves and touches on one Input and checks what the frames after them
 * report. Events go in between frames; Frame() then begins the next one and returns button 0,
 * while other buttons, keys, the pointer and Touches() are read for that same frame. Events queued
 * together may come out over several frames, in their order, so the number of Frame() calls is
 * part of what a test checks.
 */
#include <gtest/gtest.h>

#include "engine/Input/Input.h"

namespace Engine {
namespace {

// IsHeld is set from the first frame of a press on, together with WentDown there, and is off again
// in the frame that reports a release or a cancel.
constexpr ButtonState Idle;
constexpr ButtonState Down{.WentDown = true, .IsHeld = true};
constexpr ButtonState Held{.IsHeld = true};
constexpr ButtonState Up{.WentUp = true};
constexpr ButtonState Canceled{.WasCanceled = true};

class InputTest : public testing::Test {
protected:
    /// Steps a frame and gives button 0.
    ButtonState Frame() {
        input.BeginFrame(0.02f);
        return input.Button(0);
    }

    Input input;
};

TEST_F(InputTest, ButtonsAndKeysAreReportedPerFrame) {
    input.Press({5, 6}, 1);
    input.PressKey(Key::F12);
    EXPECT_EQ(input.Button(1), Idle) << "nothing shows before the frame begins";

    EXPECT_EQ(Frame(), Idle);
    EXPECT_EQ(input.Button(1), Down);
    EXPECT_EQ(input.Button(Key::F12), Down);

    input.PressKey(Key::F12);
    input.Release(1);
    // Queued behind the release, this press waits for a later frame: button 7 is still idle and
    // the pointer still at (5, 6), where the release belongs.
    input.Press({0, 0}, 7);
    Frame();
    EXPECT_EQ(input.Button(1), Up);
    EXPECT_EQ(input.Button(Key::F12), Held);
    EXPECT_EQ(input.Button(7), Idle);
    EXPECT_EQ(input.PointerPosition(), Vec2(5, 6));
}

TEST_F(InputTest, TapsThatArriveTogetherAreEachSeenWhereTheyHappened) {
    input.Tap({10, 10});
    input.Tap({90, 90});
    // Queued last, the move shows only after both taps have taken their two frames each, so the
    // fifth frame is the first at (1, 1).
    input.MovePointer({1, 1});

    const std::pair<ButtonState, float> frames[] = {{Down, 10}, {Up, 10}, {Down, 90}, {Up, 90}, {Idle, 1}};
    for (const auto& [state, place] : frames) {
        EXPECT_EQ(Frame(), state);
        EXPECT_EQ(input.PointerPosition(), Vec2(place));
    }
}

TEST_F(InputTest, OnlyTheFirstFingerIsButtonZero) {
    input.BeginTouch(7, {10, 10});
    input.BeginTouch(3, {200, 200});
    EXPECT_EQ(Frame(), Down);
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[1].Phase, TouchPhase::Began);

    // Moves of one finger within a frame add up: (10, 0) and (20, 5) give the delta (30, 5).
    input.MoveTouch(3, {210, 200});
    input.MoveTouch(3, {230, 205});
    EXPECT_EQ(Frame(), Held);
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 10));
    EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Stationary);
    EXPECT_EQ(input.Touches()[1].Phase, TouchPhase::Moved);
    EXPECT_EQ(input.Touches()[1].DeltaPosition, Vec2(30, 5));

    input.EndTouch(7, {12, 10});
    EXPECT_EQ(Frame(), Up);
    EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Ended);

    // Finger 7 was listed as ended for one frame and is gone now, so finger 3 moves up to index 0.
    // Finger 8 does not become button 0, because finger 3 was down when it began.
    input.BeginTouch(8, {50, 50});
    input.CancelTouch(3);
    EXPECT_EQ(Frame(), Idle) << "another finger was still down";
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Canceled);
}

TEST_F(InputTest, CancelingAllEndsWhatIsHeldWithoutARelease) {
    input.Press({20, 20}, 1);
    input.PressKey(Key::A);
    input.BeginTouch(4, {20, 20});
    input.BeginTouch(6, {40, 40});
    input.CancelAll();
    input.Press({0, 0}, 2);
    EXPECT_EQ(Frame(), Down) << "the first finger acts as button 0";
    EXPECT_EQ(input.Button(1), Down);
    EXPECT_EQ(input.Button(2), Idle);

    EXPECT_EQ(Frame(), Canceled) << "it waits for a frame in which nothing that it ends has just begun";
    EXPECT_EQ(input.Button(1), Canceled);
    EXPECT_EQ(input.Button(Key::A), Canceled);
    EXPECT_EQ(input.Button(2), Down) << "a press queued after it is not canceled";
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Canceled);
    EXPECT_EQ(input.Touches()[1].Phase, TouchPhase::Canceled);

    input.EndTouch(4, {20, 20});
    input.Release({20, 20}, 1);
    input.ReleaseKey(Key::A);
    EXPECT_EQ(Frame(), Idle) << "a late release of a canceled press changes nothing";
    EXPECT_EQ(input.Button(1), Idle);
    EXPECT_EQ(input.Button(Key::A), Idle);
    EXPECT_TRUE(input.Touches().empty());

    input.Press({7, 7});
    EXPECT_EQ(Frame(), Down) << "the next press counts";
    input.Release();
    input.BeginTouch(9, {7, 7});
    input.CancelTouch(9);
    EXPECT_EQ(Frame(), Up);
    EXPECT_EQ(Frame(), Down);
    EXPECT_EQ(Frame(), Canceled) << "a finger that acts as button 0 cancels it with its own cancel";
}

TEST_F(InputTest, QuickTouchesInOnePlaceCountUp) {
    const auto tapCountAt = [this](Vec2 place) {
        input.BeginTouch(0, place);
        input.EndTouch(0, place);
        EXPECT_EQ(Frame(), Down);
        EXPECT_EQ(Frame(), Up);
        return input.Touches().front().TapCount;
    };
    EXPECT_EQ(tapCountAt({10, 10}), 1);
    EXPECT_EQ(tapCountAt({12, 10}), 2);
    EXPECT_EQ(tapCountAt({300, 10}), 1);
    // A whole second breaks the series that the same place would have continued.
    input.BeginFrame(1);
    EXPECT_EQ(tapCountAt({300, 10}), 1);
}

TEST_F(InputTest, AWidgetKeepsAPressUntilItsRelease) {
    input.Tap({1, 1});
    input.Tap({2, 2});
    Frame();
    // Marks the first tap only: the mark lasts through its release and is gone when the second tap
    // goes down.
    input.TakePressForWidget();
    EXPECT_EQ(Frame(), Up);
    EXPECT_EQ(input.PressTakenBy(), PressTaker::Widget);
    EXPECT_EQ(Frame(), Down);
    EXPECT_FALSE(input.IsPressTaken());
}

TEST_F(InputTest, APressBelongsToWhoeverHadTheScreenWhenItBegan) {
    input.Press({1, 1});
    Frame();
    input.SetCoveredByAdvertisement(true);
    input.Release();
    EXPECT_EQ(Frame(), Up);

    input.BeginTouch(0, {2, 2});
    EXPECT_EQ(Frame(), Idle);
    // The streamed text is evaluated only when the check fails, so Touches()[0] is not read from
    // an empty list.
    EXPECT_TRUE(input.Touches().empty()) << input.Touches().size() << " " << input.Touches()[0].FingerId << " "
                                         << int(input.Touches()[0].Phase);
    EXPECT_EQ(input.AdvertisementButton(), Down);

    input.SetCoveredByAdvertisement(false);
    // The touch began under the advertisement, so its end goes there as well, even though the
    // cover is gone by then.
    input.EndTouch(0, {2, 2});
    EXPECT_EQ(Frame(), Idle);
    EXPECT_EQ(input.AdvertisementButton(), Up);
    EXPECT_EQ(input.PressTakenBy(), PressTaker::Advertisement);
}

}  // namespace
}  // namespace Engine
