#pragma once

#include "engine/Rendering/Image.h"
#include "tests/Support/VirtualDisplay.h"

namespace Testing {

/// One of our programs in a real window, worked with a real mouse and keyboard, and with no sound device. Places are
/// shares of the window from its bottom left. Whatever cannot be done throws, with the program's log.
class WindowedProgram : public Process {
public:
    /// Returns once the window is there. `dataHome` stands in for the user's data folder: an empty one is a first
    /// start, and the same one again is a restart.
    WindowedProgram(const VirtualDisplay& display, const TemporaryFolder& dataHome, std::vector<std::string> command);

    Engine::Vec2i Size() const;
    void Resize(const Engine::Vec2i& size);
    void Close() { mDisplay.AskToClose(std::stoul(mWindow)); }

    void MoveMouse(const Engine::Vec2& place);
    void Press(const Engine::Vec2& place);
    void Release();
    void Click(const Engine::Vec2& place);
    void Drag(const Engine::Vec2& from, const Engine::Vec2& to);
    /// By its X name: "F12", "Escape", "a".
    void TypeKey(const std::string& key);
    /// Gives the window the keyboard and takes it away again, as when the user turns to another program.
    void SendToBackground();
    /// Takes the window off the screen and puts it back, as a switch of workspace does.
    void Hide();
    void Show();

    /// What the window shows now.
    Engine::Image Capture() const;
    Engine::Color32 ColorAt(const Engine::Vec2& place) const;

private:
    std::string Run(std::vector<std::string> command) const;

    const VirtualDisplay& mDisplay;
    std::string mWindow;
};

}  // namespace Testing
