/*
 * Translates SDL's mouse, key and finger events into calls on Input. QueueWindowEvent picks the
 * call by the event's type and turns positions counted from the top left into pixels counted from
 * the bottom left, while the helpers map key codes, buttons and fingers. Events of other types are
 * ignored.
 */
#include "engine/Device/DesktopInput.h"

#include <SDL.h>

namespace Engine {
namespace {

// Relies on Key listing its letters, digits and function keys without gaps in SDL's order: SDLK_c
// lies two past SDLK_a and so gives the key two past Key::A.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

Key ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return KeyAfter(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return KeyAfter(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_PLUS:
        case SDLK_KP_PLUS: return Key::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return Key::Minus;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        // A key without a counterpart is still passed on to Input, as None.
        default: return Key::None;
    }
}

// SDL counts the middle button as 2 and the right one as 3, whereas here right is 1 and middle is
// 2. Further buttons reach Input as -1.
int ToButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void QueueFinger(const SDL_TouchFingerEvent& finger, const Vec2& pixelSize, Input& input) {
    // The cast gives the same number for each event of one finger, which ties its beginning, moves
    // and end together.
    const int id = static_cast<int>(finger.fingerId);
    // SDL gives fingers as fractions of the window: (0.25, 0.25) in 800 by 600 pixels becomes
    // (200, 450).
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * pixelSize;
    switch (finger.type) {
        case SDL_FINGERDOWN: return input.BeginTouch(id, position);
        case SDL_FINGERMOTION: return input.MoveTouch(id, position);
        default: return input.EndTouch(id, position);
    }
}

}  // namespace

// The two sizes differ on high-density displays. In a window of 400 by 300 with 800 by 600 pixels,
// the mouse at (10, 0) lands on (10, 299) * 2 = (20, 598). Neither side of windowSize may be zero,
// as it is divided by.
void QueueWindowEvent(const SDL_Event& event, const Vec2& windowSize, const Vec2& pixelSize, Input& input) {
    // The window counts its rows from the top.
    const auto toPixels = [&](int x, int y) { return Vec2(x, windowSize.y - 1 - y) * (pixelSize / windowSize); };
    // Merely names a member of the event's union; it is read in the two button cases alone.
    const SDL_MouseButtonEvent& button = event.button;
    switch (event.type) {
        case SDL_MOUSEMOTION: return input.MovePointer(toPixels(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN: return input.Press(toPixels(button.x, button.y), ToButton(button.button));
        case SDL_MOUSEBUTTONUP: return input.Release(toPixels(button.x, button.y), ToButton(button.button));
        case SDL_KEYDOWN: return input.PressKey(ToKey(event.key.keysym.sym));
        case SDL_KEYUP: return input.ReleaseKey(ToKey(event.key.keysym.sym));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return QueueFinger(event.tfinger, pixelSize, input);
        default: return;
    }
}

}  // namespace Engine
