#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Sdk/AnalyticsSdk.h"

namespace Engine {

/// Analytics that never leave the device: each event is a line such as "progression Complete user0003 250", appended
/// to a file after its time. Events sent before Initialize() wait for it.
class LocalAnalytics final : public AnalyticsSdk {
public:
    /// A file that would outgrow this many bytes becomes "<name>.old", replacing the one before.
    static constexpr std::uintmax_t FileSizeLimit = 256 * 1024;
    static constexpr std::size_t RecentLimit = 256;

    TrackingAuthorization TrackingAnswer = TrackingAuthorization::NotDetermined;

    /// With an empty path nothing is written. `clock` gives seconds since 1970, UTC.
    LocalAnalytics(std::filesystem::path file, std::function<double()> clock);

    void Initialize() override;
    void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) override;
    void SetCustomUserId(std::string_view userId) override;
    void SendDesignEvent(std::string_view eventId, std::optional<float> value) override;
    void SendProgressionEvent(ProgressionStatus status, std::string_view level, std::optional<int> score) override;
    void SendAdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) override;

    bool IsInitialized() const { return mIsInitialized; }
    /// The latest events of this run, oldest first, without their times.
    const std::vector<std::string>& RecentEvents() const { return mRecent; }

    /// Delivers the answer to a request for tracking authorisation.
    void BeginFrame();

private:
    void Record(std::string event);
    void AppendToFile(const std::string& event);

    std::filesystem::path mFile;
    std::function<double()> mClock;
    std::function<void(TrackingAuthorization)> mOnTrackingAnswer;
    std::vector<std::string> mRecent;
    bool mIsInitialized = false;
    bool mHasWarned = false;
};

}  // namespace Engine
