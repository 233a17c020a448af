/*
 * Sorts log lines by level as they arrive and, when the capture ends, reports the errors that were
 * not taken as test failures.
 */
#include "tests/Support/LogCapture.h"

#include <utility>

#include <gtest/gtest.h>

namespace Testing {

using Engine::Log::Level;

LogCapture::LogCapture()
    : mRedirection([this](Level level, std::string_view line) {
          Lines.emplace_back(line);
          if (level == Level::Warning) Warnings.emplace_back(line);
          if (level == Level::Error) mErrors.emplace_back(line);
      }) {}

LogCapture::~LogCapture() {
    for (const std::string& error : mErrors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

std::vector<std::string> LogCapture::TakeErrors() {
    // Leaves the list empty, so the destructor does not report these errors.
    return std::exchange(mErrors, {});
}

}  // namespace Testing
