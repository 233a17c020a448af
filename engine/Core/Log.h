#pragma once

#include <functional>
#include <string_view>

/// The log goes to standard error, one whole line at a time, unbuffered.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

/// Errors logged since the process started.
int ErrorCount();

/// Takes the log's lines in place of standard error for as long as it lives. Redirections nest.
class Redirection {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirection(Sink sink);
    ~Redirection();
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;

    /// Sends a line where it would have gone without this redirection, for a sink that only looks on.
    void PassOn(Level level, std::string_view line) const;

private:
    Sink mPrevious;
};

/// Booleans in log texts.
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace Engine::Log
