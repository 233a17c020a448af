#include "tests/Support/VirtualDisplay.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/Core/Error.h"

namespace Testing {
namespace {

/// The server writes its number on a line of its own when it is ready, possibly among warnings.
std::optional<std::string> FindDisplayNumber(const std::string& output) {
    std::istringstream lines(output);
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
    const auto hasAnswered = [&] { return (number = FindDisplayNumber(mServer.Output())) || !mServer.IsRunning(); };
    if (!WaitUntil(hasAnswered) || !number) throw Engine::Error("Xvfb did not start: " + mServer.Output());
    mName = ':' + *number;
}

std::optional<std::string> VirtualDisplay::Run(std::vector<std::string> command) const {
    Process tool(std::move(command), Environment());
    return tool.WaitForExit() == 0 ? std::optional(tool.Output()) : std::nullopt;
}

}  // namespace Testing
