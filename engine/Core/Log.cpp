/*
 * Routes every line through WriteTo, which hands it to the current sink or, when that is empty, to
 * standard error. A Redirection swaps its sink into the shared variable and keeps the one before,
 * so redirections must end in the reverse order of their start.
 */
#include "engine/Core/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace Engine::Log {
namespace {

Redirection::Sink currentSink;
int errorCount = 0;

constexpr std::string_view PrefixOf(Level level) {
    switch (level) {
        case Level::Info: return "";
        case Level::Warning: return "Warning: ";
        case Level::Error: return "Error: ";
    }
    return "";
}

void WriteTo(const Redirection::Sink& sink, Level level, std::string_view line) {
    if (sink) return sink(level, line);

    // One write per line, so that the lines of two processes never interleave.
    std::string text(PrefixOf(level));
    text.append(line).push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void Info(std::string_view line) {
    WriteTo(currentSink, Level::Info, line);
}

void Warning(std::string_view line) {
    WriteTo(currentSink, Level::Warning, line);
}

void Error(std::string_view line) {
    // Counted before the sink runs, so an error counts even when a sink drops the line or throws.
    ++errorCount;
    WriteTo(currentSink, Level::Error, line);
}

int ErrorCount() {
    return errorCount;
}

Redirection::Redirection(Sink sink) : mPrevious(std::exchange(currentSink, std::move(sink))) {}

Redirection::~Redirection() {
    currentSink = std::move(mPrevious);
}

// Uses the sink that was current before, so a sink can call this without reaching itself again.
void Redirection::PassOn(Level level, std::string_view line) const {
    WriteTo(mPrevious, level, line);
}

}  // namespace Engine::Log
