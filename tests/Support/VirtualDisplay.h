#pragma once

#include "tests/Support/Process.h"

namespace Testing {

/// An X server of its own, on a free display number and without a window manager.
class VirtualDisplay {
public:
    static constexpr int Width = 1280;
    static constexpr int Height = 1080;

    VirtualDisplay();

    /// What makes a program use this display and no other.
    Process::Environment Environment() const {
        return {{"DISPLAY", mName}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};
    }

    /// Runs a tool such as xdotool to its end and gives its output; none when it fails.
    std::optional<std::string> Run(std::vector<std::string> command) const;
    /// Does what a window manager does at a click on the close box, which xdotool cannot.
    void AskToClose(unsigned long window) const;

private:
    Process mServer;
    std::string mName;
};

}  // namespace Testing
