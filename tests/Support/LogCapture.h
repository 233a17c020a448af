#pragma once

#include <string>
#include <vector>

#include "engine/Core/Log.h"

namespace Testing {

/// Collects the log while it lives. An error that the test has not taken by then fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> Lines;  ///< Lines of every level, in order.
    std::vector<std::string> Warnings;

    /// The errors logged since the last call, which thereby count as expected.
    std::vector<std::string> TakeErrors();

private:
    std::vector<std::string> mErrors;
    Engine::Log::Redirection mRedirection;
};

}  // namespace Testing
