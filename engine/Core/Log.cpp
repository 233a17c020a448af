#include "engine/Core/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace Engine::Log {
namespace {

Redirection::Sink currentSink;
int errorCount = 0;

void Write(Level level, std::string_view prefix, std::string_view line) {
    if (currentSink) return currentSink(level, line);

    // One write per line, so that the lines of two processes never interleave.
    std::string text(prefix);
    text.append(line).push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void Info(std::string_view line) {
    Write(Level::Info, "", line);
}

void Warning(std::string_view line) {
    Write(Level::Warning, "Warning: ", line);
}

void Error(std::string_view line) {
    ++errorCount;
    Write(Level::Error, "Error: ", line);
}

int ErrorCount() {
    return errorCount;
}

Redirection::Redirection(Sink sink) : mPrevious(std::exchange(currentSink, std::move(sink))) {}

Redirection::~Redirection() {
    currentSink = std::move(mPrevious);
}

}  // namespace Engine::Log
