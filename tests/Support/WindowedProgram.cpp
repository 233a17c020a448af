/*
 * Starts a program on the virtual display, finds its window by process id, and then works that
 * window through xdotool and scrot. Every action names the window found in the constructor and
 * goes through Run, which turns a failed tool into an exception that carries the program's log.
 * Places are turned into pixels at the window's size of that moment, so they still hold after a
 * resize.
 */
#include "tests/Support/WindowedProgram.h"

#include <fmt/format.h>

#include "engine/Core/Error.h"

namespace Testing {
namespace {

using Engine::Vec2;
using Engine::Vec2i;

Process::Environment EnvironmentFor(const VirtualDisplay& display, const TemporaryFolder& dataHome) {
    Process::Environment environment = display.Environment();
    environment["XDG_DATA_HOME"] = dataHome.Path();
    environment["SDL_AUDIODRIVER"] = "dummy";
    return environment;
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

/// Reads NAME=value from xdotool's output for shells.
int ReadVariable(const std::string& output, const std::string& name) {
    // The newline in front keeps a short name from matching the end of a longer one. In
    // "WINDOW=7", "X=10", "WIDTH=540" on lines of their own, X gives 10, and stoi stops at the
    // line's end.
    const std::string start = '\n' + name + '=';
    return std::stoi(output.substr(output.find(start) + start.size()));
}

Vec2i ToPixel(const Vec2& place, const Vec2i& size) {
    // The clamp keeps the far edge inside: at a width of 540, 0.25 gives pixel 135, while 1.0
    // gives 540 and is brought back to 539.
    return glm::clamp(Vec2i(place * Vec2(size)), Vec2i(0), size - 1);
}

}  // namespace

WindowedProgram::WindowedProgram(const VirtualDisplay& display, const TemporaryFolder& dataHome,
                                 std::vector<std::string> command)
    : Process(std::move(command), EnvironmentFor(display, dataHome)), mDisplay(display) {
    const auto hasWindow = [&] {
        // The search fails while there is no visible window, which leaves mWindow empty and lets
        // the wait go on.
        const auto found = mDisplay.Run({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(Id())});
        mWindow = FirstLine(found.value_or(""));
        return !mWindow.empty() || !IsRunning();
    };
    if (!WaitUntil(hasWindow) || mWindow.empty()) throw Engine::Error("No window appeared. Log:\n" + Output());
}

Vec2i WindowedProgram::Size() const {
    const std::string geometry = Run({"xdotool", "getwindowgeometry", "--shell", mWindow});
    return {ReadVariable(geometry, "WIDTH"), ReadVariable(geometry, "HEIGHT")};
}

void WindowedProgram::Resize(const Vec2i& size) {
    // From the display's corner, so that a larger window stays within the mouse's reach.
    Run({"xdotool", "windowmove", mWindow, "0", "0", "windowsize", mWindow, std::to_string(size.x),
         std::to_string(size.y)});
}

void WindowedProgram::MoveMouse(const Vec2& place) {
    const Vec2i size = Size();
    const Vec2i pixel = ToPixel(place, size);
    // xdotool counts rows from the top: in a window 960 high, pixel 240 from the bottom is sent as
    // 719.
    Run({"xdotool", "mousemove", "--window", mWindow, std::to_string(pixel.x), std::to_string(size.y - 1 - pixel.y)});
}

void WindowedProgram::Press(const Vec2& place) {
    MoveMouse(place);
    Run({"xdotool", "mousedown", "1"});
}

void WindowedProgram::Release() {
    Run({"xdotool", "mouseup", "1"});
}

void WindowedProgram::Click(const Vec2& place) {
    MoveMouse(place);
    // In one call, so that the press and its release arrive within one frame as a quick tap's do.
    Run({"xdotool", "mousedown", "1", "mouseup", "1"});
}

void WindowedProgram::Drag(const Vec2& from, const Vec2& to) {
    constexpr int Steps = 4;
    Press(from);
    // The last step has a share of exactly 1, so the button is released at `to`. From 0.75 to 0.25
    // the stops are 0.625, 0.5, 0.375 and 0.25.
    for (int step = 1; step <= Steps; ++step) MoveMouse(Engine::Lerp(from, to, static_cast<float>(step) / Steps));
    Release();
}

void WindowedProgram::TypeKey(const std::string& key) {
    Run({"xdotool", "windowfocus", "--sync", mWindow, "key", key});
}

void WindowedProgram::SendToBackground() {
    const std::string root = FirstLine(Run({"xdotool", "search", "--maxdepth", "0", "--name", ""}));
    // The window gets the focus first, since it can only lose what it has; the root window then
    // takes it.
    Run({"xdotool", "windowfocus", "--sync", mWindow, "windowfocus", "--sync", root});
}

void WindowedProgram::Hide() {
    Run({"xdotool", "windowunmap", "--sync", mWindow});
}

void WindowedProgram::Show() {
    Run({"xdotool", "windowmap", "--sync", mWindow});
}

Engine::Image WindowedProgram::Capture() const {
    const std::string geometry = Run({"xdotool", "getwindowgeometry", "--shell", mWindow});
    const std::string area = fmt::format("{},{},{},{}", ReadVariable(geometry, "X"), ReadVariable(geometry, "Y"),
                                         ReadVariable(geometry, "WIDTH"), ReadVariable(geometry, "HEIGHT"));
    // The folder goes when this method returns, so the picture is read into memory before that.
    const TemporaryFolder folder;
    Run({"scrot", "--silent", "--autoselect", area, folder / "window.png"});
    return folder.ReadImage("window.png");
}

Engine::Color32 WindowedProgram::ColorAt(const Vec2& place) const {
    const Engine::Image image = Capture();
    const Vec2i pixel = ToPixel(place, {image.Width, image.Height});
    // There is no flip as in MoveMouse, because the image's rows already count from the bottom.
    return image.At(pixel.x, pixel.y);
}

std::string WindowedProgram::Run(std::vector<std::string> command) const {
    const auto output = mDisplay.Run(command);
    if (!output) throw Engine::Error(fmt::format("'{}' failed. Log:\n{}", fmt::join(command, " "), Output()));
    return *output;
}

}  // namespace Testing
