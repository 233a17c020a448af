#pragma once

#include <csignal>

namespace Engine {

/// While it lives, SIGINT and SIGTERM only ask the program to quit, so that it can save first.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool HasArrived() const;

private:
    struct sigaction mFormerInterrupt {};
    struct sigaction mFormerTerminate {};
};

}  // namespace Engine
