/*
 * Feeds hand-made SDL events through QueueWindowEvent and reads them back from Input after one
 * frame each. It covers the mouse, touches and keys.
 */
#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/Device/DesktopInput.h"

namespace Engine {
namespace {

/// A window on a display with two pixels to the point.
class DesktopInputTest : public testing::Test {
protected:
    void Deliver(const SDL_Event& event) {
        // The window measures 100 by 200 points and 200 by 400 pixels, so positions double on the
        // way.
        QueueWindowEvent(event, {100, 200}, {200, 400}, input);
        // What was queued is looked at after the frame begins, so each delivered event has a frame
        // to itself.
        input.BeginFrame(0.02f);
    }

    Input input;
};

TEST_F(DesktopInputTest, TheMouseIsReportedInPixelsFromTheBottom) {
    // SDL counts y from the top, so 199 is the lowest row of points and becomes 0.
    Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10, .y = 199}});
    EXPECT_TRUE(input.Button(1).WentDown);
    EXPECT_EQ(input.PointerPosition(), Vec2(20, 0));
}

TEST_F(DesktopInputTest, EachFingerIsATouch) {
    Deliver({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 4, .x = 0.5f, .y = 0.25f}});
    Deliver({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 9, .x = 1, .y = 1}});
    Deliver({.tfinger = {.type = SDL_FINGERUP, .fingerId = 4, .x = 0.5f, .y = 0.25f}});
    // The lifted finger is still listed in the frame in which it goes up, so there are two touches
    // and the second finger keeps index 1.
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[1].Position, Vec2(200, 0));
    EXPECT_TRUE(input.Button(0).WentUp);
    // The first finger also acts as the pointer and as button 0. SDL gives touches as fractions of
    // the window: 0.5 * 200 = 100 across, and 0.25 from the top is 400 - 100 = 300 from the
    // bottom.
    EXPECT_EQ(input.PointerPosition(), Vec2(100, 300));
}

TEST_F(DesktopInputTest, TheEndsOfEachRunOfKeysAreRight) {
    // SDL numbers the keys of each run one after another, so a wrong offset or bound shows at the
    // first or the last of them.
    const std::pair<SDL_Keycode, Key> keys[] = {{SDLK_a, Key::A},      {SDLK_z, Key::Z},   {SDLK_0, Key::Digit0},
                                                {SDLK_9, Key::Digit9}, {SDLK_F1, Key::F1}, {SDLK_F12, Key::F12}};
    for (const auto& [code, key] : keys) {
        Deliver({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}});
        EXPECT_TRUE(input.Button(key).WentDown) << code;
    }
}

}  // namespace
}  // namespace Engine
