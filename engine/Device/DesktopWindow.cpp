#include "engine/Device/DesktopWindow.h"

#include <cstdlib>

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/Core/Error.h"

namespace Engine {
namespace {

/// The share of the desktop that a new window may take; the rest is for its title bar and a margin.
constexpr float DesktopShare = 0.9f;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void ChooseVisibleDriver() {
#ifdef __linux__
    if (IsSet("SDL_VIDEODRIVER")) return;
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        throw Error("Cannot open a window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
}

/// Xlib's own handler ends the process at any failed request, such as SDL's probe for a graphics driver that is not
/// there. With this one the failure comes back through SDL, and we can say what is missing.
void SurviveX11Errors() {
    using Handler = int (*)(void*, void*);
    const auto setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(RTLD_DEFAULT, "XSetErrorHandler"));
    if (setHandler) setHandler([](void*, void*) { return 0; });
}

/// X's number for one of SDL's mouse buttons.
unsigned XButtonOf(int sdlButton) {
    constexpr int FirstSideButton = 8;
    return sdlButton >= SDL_BUTTON_X1 ? sdlButton - SDL_BUTTON_X1 + FirstSideButton : sdlButton;
}

/// Hands SDL a release of each button that it counts as held, through the X server, so that it reaches SDL in turn
/// with the window's other events. Xlib is SDL's to load, so its functions are looked up, as above.
void SendReleasesThroughX(const SDL_SysWMinfo& system, Uint32 heldButtons) {
    const auto sendEvent = reinterpret_cast<decltype(&XSendEvent)>(dlsym(RTLD_DEFAULT, "XSendEvent"));
    const auto flush = reinterpret_cast<decltype(&XFlush)>(dlsym(RTLD_DEFAULT, "XFlush"));
    if (!sendEvent || !flush) return;
    for (int button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; ++button) {
        if ((heldButtons & SDL_BUTTON(button)) == 0) continue;
        XEvent release{};
        release.xbutton = {.type = ButtonRelease,
                           .display = system.info.x11.display,
                           .window = system.info.x11.window,
                           .button = XButtonOf(button),
                           .same_screen = True};
        // An empty mask sends it to the client that made the window, which is SDL.
        sendEvent(system.info.x11.display, system.info.x11.window, False, NoEventMask, &release);
    }
    flush(system.info.x11.display);
}

Vec2i PortraitSizeOnDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {540, 960};
    const int unit = std::max(1, FloorToInt(DesktopShare * std::min(desktop.w / 9.0f, desktop.h / 16.0f)));
    return {9 * unit, 16 * unit};
}

}  // namespace

DesktopWindow::VideoSystem::VideoSystem() {
    ChooseVisibleDriver();
    SurviveX11Errors();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Input makes the first finger button 0 itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error(fmt::format("Cannot open a window: there is no display ({})", SDL_GetError()));
    }
    // Or an input method would swallow the letter keys.
    SDL_StopTextInput();
}

DesktopWindow::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

DesktopWindow::DesktopWindow(const std::string& title, std::optional<Vec2i> size)
    : mWindow(nullptr, SDL_DestroyWindow), mContext(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Frames are drawn into the renderer's own buffers and only copied here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Vec2i extent = size ? *size : PortraitSizeOnDesktop();
    mWindow.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, extent.x, extent.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (mWindow) mContext.reset(SDL_GL_CreateContext(mWindow.get()));
    if (!mContext) throw Error(fmt::format("Cannot open a window with OpenGL ES 3.0: {}", SDL_GetError()));
}

Vec2i DesktopWindow::Size() const {
    Vec2i size;
    SDL_GetWindowSize(mWindow.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2i DesktopWindow::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(mWindow.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

float DesktopWindow::Density() const {
    float density = 0;
    const bool isKnown = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(mWindow.get()), &density, nullptr, nullptr) == 0;
    return isKnown && std::isfinite(density) ? density : 0;
}

int DesktopWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(mWindow.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

bool DesktopWindow::IsMinimized() const {
    return SDL_GetWindowFlags(mWindow.get()) & SDL_WINDOW_MINIMIZED;
}

bool DesktopWindow::IsFullScreen() const {
    return SDL_GetWindowFlags(mWindow.get()) & SDL_WINDOW_FULLSCREEN;
}

void DesktopWindow::SetFullScreen(bool isFullScreen) {
    if (isFullScreen == IsFullScreen()) return;
    SDL_Window* window = mWindow.get();
    if (isFullScreen) {
        SDL_GetWindowPosition(window, &mWindowedPosition.x, &mWindowedPosition.y);
        mWindowedSize = Size();
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }

    SDL_SetWindowFullscreen(window, 0);
    // SDL leaves this to the window manager, and there need not be one.
    if (mWindowedSize != Vec2i(0)) {
        SDL_SetWindowSize(window, mWindowedSize.x, mWindowedSize.y);
        SDL_SetWindowPosition(window, mWindowedPosition.x, mWindowedPosition.y);
    }
}

void DesktopWindow::ForgetHeldButtons() {
    const Uint32 heldButtons = SDL_GetMouseState(nullptr, nullptr);
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (heldButtons == 0 || !SDL_GetWindowWMInfo(mWindow.get(), &system)) return;
    if (system.subsystem == SDL_SYSWM_X11) SendReleasesThroughX(system, heldButtons);
}

void DesktopWindow::Swap(int refreshes) {
    if (mSwapInterval != refreshes) {
        mSwapInterval = refreshes;
        SDL_GL_SetSwapInterval(refreshes);
    }
    SDL_GL_SwapWindow(mWindow.get());
}

}  // namespace Engine
