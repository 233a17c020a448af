#include "engine/Device/DesktopDevice.h"

#include <ctime>
#include <fstream>
#include <random>

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/Core/Log.h"
#include "engine/Device/DesktopInput.h"

namespace Engine {
namespace {

constexpr const char* Organisation = "Corvand";

using Seconds = std::chrono::duration<double>;

bool IsGoingToBackground(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED);
}

/// The window stops seeing the mouse and the fingers: the release of a press held now would go elsewhere.
bool IsLosingThePointer(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_HIDDEN || event.window.event == SDL_WINDOWEVENT_MINIMIZED);
}

std::optional<Vec2i> PointerInWindow(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return Vec2i(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return Vec2i(event.button.x, event.button.y);
        default: return std::nullopt;
    }
}

/// A trackpad reports its fingers too, but they only steer the mouse. Without their beginnings Input ignores the rest.
bool IsTrackpadTouch(const SDL_Event& event) {
    return event.type == SDL_FINGERDOWN && SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT;
}

std::string MachineName() {
    std::string name;
    if (std::ifstream("/etc/machine-id") >> name) return name;
    std::array<char, 256> host{};
    gethostname(host.data(), host.size() - 1);
    return host.data();
}

}  // namespace

std::filesystem::path DesktopDevice::DataFolderOf(const std::string& application) {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(Organisation, application.c_str()), SDL_free);
    if (path) return path.get();
    Log::Warning(fmt::format("Progress and settings will not be kept: {}", SDL_GetError()));
    return {};
}

DesktopDevice::DesktopDevice(DesktopWindow& window, std::filesystem::path dataFolder)
    : Device(std::move(dataFolder)), mWindow(window), mWindowSize(window.Size()), mScreenSize(window.PixelSize()) {
    SetCulture(Engine::Culture::OfSystem());
    Random().Seed(std::random_device()());
}

void DesktopDevice::ReadEvents() {
    // One look at the window for all the events of this read: a resize among them has already changed the window, and
    // an event from before it names the same spot from the window's top left, which is where it lies now.
    SDL_PumpEvents();
    const Vec2i windowSize = mWindow.Size();
    const bool isResized = windowSize != mWindowSize || mWindow.PixelSize() != mScreenSize;
    mWindowSize = windowSize;
    mScreenSize = mWindow.PixelSize();
    // X tells a resting pointer nothing of a resize, yet its spot from the bottom left has moved.
    if (isResized && mPointerInWindow) QueuePointerMove(*mPointerInWindow);

    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        if (event.type == SDL_QUIT) mIsCloseRequested = true;
        if (IsGoingToBackground(event)) Preferences().Save();
        if (IsLosingThePointer(event)) {
            Input().CancelAll();
            mWindow.ForgetHeldButtons();
        }
        if (const auto pointer = PointerInWindow(event)) mPointerInWindow = pointer;
        if (!IsTrackpadTouch(event)) QueueWindowEvent(event, mWindowSize, mScreenSize, Input());
    }
    // Both return at once when nothing changes.
    SleepTimeout() == Engine::SleepTimeout::Never ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopDevice::QueuePointerMove(const Vec2i& inWindow) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = inWindow.x;
    motion.motion.y = inWindow.y;
    QueueWindowEvent(motion, mWindowSize, mScreenSize, Input());
}

double DesktopDevice::FramePeriod() const {
    // A driver need not honour vertical synchronisation, so frames are paced even then: a little faster than the
    // display, which leaves the last word to a driver that does.
    if (VSyncCount() > 0) return VSyncCount() / (mWindow.RefreshRate() + 1.0);
    return 1.0 / (TargetFrameRate() > 0 ? TargetFrameRate() : mWindow.RefreshRate());
}

Platform DesktopDevice::Platform() const {
    return std::string_view(SDL_GetPlatform()) == "Mac OS X" ? Engine::Platform::MacOS : Engine::Platform::Linux;
}

MemoryFigures DesktopDevice::Memory() const {
    // OpenGL ES has no way to ask for the graphics memory.
    MemoryFigures figures = MeasureHeap();
    figures.SystemMegabytes = SDL_GetSystemRAM();
    return figures;
}

std::string DesktopDevice::UniqueId() const {
    // Hashed, because the system's own identifier is not meant to be handed out.
    const std::string text = Organisation + MachineName();
    std::array<std::uint32_t, 4> words{};
    std::seed_seq(text.begin(), text.end()).generate(words.begin(), words.end());
    return fmt::format("{:08x}", fmt::join(words, ""));
}

double DesktopDevice::RealTime() const {
    return Seconds(std::chrono::steady_clock::now() - mStart).count();
}

double DesktopDevice::UtcTime() const {
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

double DesktopDevice::LocalTime() const {
    const double now = UtcTime();
    const auto wholeSeconds = static_cast<std::time_t>(now);
    std::tm calendar{};
    localtime_r(&wholeSeconds, &calendar);
    return now + static_cast<double>(calendar.tm_gmtoff);
}

bool DesktopDevice::OpenInBrowser(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace Engine
