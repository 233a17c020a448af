#include "engine/Player/QuitSignals.h"

#include <atomic>

namespace Engine {
namespace {

// Atomic, because the handler may run on one of the sound or graphics driver's threads.
std::atomic<bool> hasArrived = false;

}  // namespace

QuitSignals::QuitSignals() {
    hasArrived = false;
    struct sigaction action {};
    action.sa_handler = [](int) { hasArrived = true; };
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &mFormerInterrupt);
    sigaction(SIGTERM, &action, &mFormerTerminate);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &mFormerInterrupt, nullptr);
    sigaction(SIGTERM, &mFormerTerminate, nullptr);
}

bool QuitSignals::HasArrived() const {
    return hasArrived;
}

}  // namespace Engine
