/*
 * Runs a program as a child process with its output sent to a file in a temporary folder, and
 * waits for it by polling. IsRunning is where the child is reaped and its exit code kept;
 * signalling and both kinds of waiting go through it. The destructor asks the program to end and
 * kills it if it does not.
 */
#include "tests/Support/Process.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Core/Error.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

[[noreturn]] void BecomeProgram(std::vector<std::string>& command, const Process::Environment& environment,
                                const std::filesystem::path& folder) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::filesystem::current_path(folder);
    // Opened after the change of folder, since the name is relative. The copies made by dup2 stay
    // open in the new program, while this descriptor closes.
    const int output = open("output", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    for (const auto& [name, value] : environment) {
        value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
    }

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    perror(arguments[0]);
    // Reached when execvp fails; 127 is what shells return for a command not found.
    _exit(127);
}

int CountIn(std::string_view text, std::string_view part) {
    int count = 0;
    // Moving on by one character counts overlapping matches too: "aa" is in "aaa" twice.
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// The folder is declared before the id and so exists before the fork, which the child relies on.
Process::Process(std::vector<std::string> command, const Environment& environment) : mId(fork()) {
    if (mId < 0) throw Engine::Error("Cannot start " + command.front());
    if (mId == 0) BecomeProgram(command, environment, mFolder.Path());
}

Process::~Process() {
    Signal(SIGTERM);
    if (WaitForExit()) return;
    Signal(SIGKILL);
    WaitForExit();
}

bool Process::WaitForOutput(std::string_view text, int times) {
    const auto isThere = [&] { return CountIn(Output(), text) >= times; };
    // Looks once more after the wait, because a program may write the text and end between two
    // looks.
    return WaitUntil([&] { return !IsRunning() || isThere(); }) && isThere();
}

void Process::Signal(int signal) {
    if (IsRunning()) kill(mId, signal);
}

bool Process::IsRunning() {
    if (int status = 0; !mExitCode && waitpid(mId, &status, WNOHANG) == mId) {
        // Kept because a child can be reaped just once. A program ended by SIGKILL, signal 9,
        // gives 128 + 9 = 137.
        mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !mExitCode;
}

std::optional<int> Process::WaitForExit() {
    return WaitUntil([this] { return !IsRunning(); }) ? mExitCode : std::nullopt;
}

std::string BuiltProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace Testing
