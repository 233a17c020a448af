/*
 * Starts a private Xvfb server and turns the display number it reports into the name that tools
 * and connections use. The constructor has to learn that number first, because the environment
 * given to tools and the Xlib connection in AskToClose are both built from it.
 */
#include "tests/Support/VirtualDisplay.h"

#include <memory>
#include <sstream>

#include <X11/Xlib.h>
#include <fmt/format.h>

#include "engine/Core/Error.h"

namespace Testing {
namespace {

/// The server writes its number on a line of its own when it is ready, possibly among warnings.
std::optional<std::string> FindDisplayNumber(const std::string& output) {
    std::istringstream lines(output);
    // A last line without its newline sets eof and is skipped, as more digits may follow: "9"
    // gives nothing yet, "99" with its newline gives 99.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return line;
    }
    return std::nullopt;
}

}  // namespace

VirtualDisplay::VirtualDisplay()
    : mServer({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
               fmt::format("{}x{}x24", Width, Height)}) {
    std::optional<std::string> number;
    // A server that has died ends the wait early; the missing number then raises the error.
    const auto hasAnswered = [&] { return (number = FindDisplayNumber(mServer.Output())) || !mServer.IsRunning(); };
    if (!WaitUntil(hasAnswered) || !number) throw Engine::Error("Xvfb did not start: " + mServer.Output());
    mName = ':' + *number;
}

std::optional<std::string> VirtualDisplay::Run(std::vector<std::string> command) const {
    Process tool(std::move(command), Environment());
    return tool.WaitForExit() == 0 ? std::optional(tool.Output()) : std::nullopt;
}

void VirtualDisplay::AskToClose(unsigned long window) const {
    const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(mName.c_str()), XCloseDisplay);
    if (!connection) throw Engine::Error("Cannot connect to the display " + mName);

    XEvent event{.xclient = {.type = ClientMessage, .window = window, .format = 32}};
    event.xclient.message_type = XInternAtom(connection.get(), "WM_PROTOCOLS", False);
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection.get(), "WM_DELETE_WINDOW", False));
    // Xlib only queues the event; closing the connection on return flushes it.
    XSendEvent(connection.get(), window, False, NoEventMask, &event);
}

}  // namespace Testing
