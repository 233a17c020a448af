#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "tests/Support/TemporaryFolder.h"

namespace Testing {

/// Asks again and again until the condition holds. False after a time that only a fault, not a busy machine, explains.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

/// A running program, started in an empty working folder. It does not outlive this object or the test program.
class Process {
public:
    /// Variables to set on top of the test program's own; an empty value removes one.
    using Environment = std::map<std::string, std::string>;

    explicit Process(std::vector<std::string> command, const Environment& environment = {});
    ~Process();

    /// Its standard output and standard error so far.
    std::string Output() const { return mFolder.Read("output"); }
    /// Waits until the output has held the text that many times. False when the program ends or hangs before that.
    [[nodiscard]] bool WaitForOutput(std::string_view text, int times = 1);

    pid_t Id() const { return mId; }
    void Signal(int signal);
    bool IsRunning();
    /// Its exit code, or 128 plus the signal that ended it; none when it does not end.
    std::optional<int> WaitForExit();

private:
    TemporaryFolder mFolder;
    pid_t mId = 0;
    std::optional<int> mExitCode;
};

/// The path of one of this build's programs, such as "scene_viewer".
std::string BuiltProgram(std::string_view name);

}  // namespace Testing
