/*
 * Writes analytics events as lines of text, keeping the latest in memory and, once initialized,
 * appending them to a file. The event methods only format; Record limits the text to one line of
 * bounded length, and AppendToFile adds the time and replaces a full file. The tracking answer
 * takes its own way and waits for BeginFrame.
 */
#include "engine/Sdk/LocalAnalytics.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/EnumNames.h"
#include "engine/Core/Log.h"

namespace Engine {
namespace {

constexpr std::size_t EventLengthLimit = 1024;

}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path file, std::function<double()> clock)
    : mFile(std::move(file)), mClock(std::move(clock)) {}

void LocalAnalytics::Initialize() {
    // Only the first call writes the backlog, which holds at most RecentLimit events: of 300 sent
    // early, the first 44 are gone. Those written carry the time of this call.
    if (std::exchange(mIsInitialized, true)) return;
    for (const std::string& event : mRecent) AppendToFile(event);
}

void LocalAnalytics::RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) {
    mOnTrackingAnswer = std::move(onAnswer);
}

void LocalAnalytics::SetCustomUserId(std::string_view userId) {
    Record(fmt::format("user {}", userId));
}

void LocalAnalytics::SendDesignEvent(std::string_view eventId, std::optional<float> value) {
    Record(value ? fmt::format("design {} {}", eventId, *value) : fmt::format("design {}", eventId));
}

void LocalAnalytics::SendProgressionEvent(ProgressionStatus status, std::string_view level, std::optional<int> score) {
    const std::string event = fmt::format("progression {} {}", EnumName(status), level);
    Record(score ? fmt::format("{} {}", event, *score) : event);
}

void LocalAnalytics::SendAdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) {
    Record(fmt::format("ad {} {} {} {}", EnumName(action), EnumName(type), sdkName, placement));
}

void LocalAnalytics::BeginFrame() {
    // Emptied before the call, so a callback that asks again leaves a new request for the next
    // frame.
    if (mOnTrackingAnswer) std::exchange(mOnTrackingAnswer, nullptr)(TrackingAnswer);
}

void LocalAnalytics::Record(std::string event) {
    event.resize(std::min(event.size(), EventLengthLimit));
    // A line break within an event would make it look like two in the file.
    std::ranges::replace_if(
        event, [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
    if (mIsInitialized) AppendToFile(event);
    if (mRecent.size() == RecentLimit) mRecent.erase(mRecent.begin());
    mRecent.push_back(std::move(event));
}

void LocalAnalytics::AppendToFile(const std::string& event) {
    if (mFile.empty()) return;
    const std::string line = fmt::format("{:.0f} {}\n", mClock(), event);

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(mFile, error);
    bool hasRoom = true;
    // A file that does not exist yet ends up here, and its folder may be missing too. If making
    // the folder fails, the write below fails and gives the warning.
    if (error) {
        std::filesystem::create_directories(mFile.parent_path(), error);
    } else if (size + line.size() > FileSizeLimit) {
        std::filesystem::rename(mFile, mFile.string() + ".old", error);
        // If the file cannot be moved the event is not written, which keeps the file within its
        // limit.
        hasRoom = !error;
    }

    // Flushed inside the condition, so that an error in writing to the disk counts as well. The
    // warning comes once, however many events fail.
    const bool isWritten = hasRoom && std::ofstream(mFile, std::ios::app).write(line.data(), std::ssize(line)).flush();
    if (!isWritten && !std::exchange(mHasWarned, true)) {
        Log::Warning(fmt::format("Cannot keep analytics events in {}", mFile.string()));
    }
}

}  // namespace Engine
