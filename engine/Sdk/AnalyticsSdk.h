/*
 * Declares what a receiver of analytics events must offer, together with the enumerations that its
 * calls use. Events go one way and report no result; only the tracking question has an answer,
 * through a callback.
 */
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace Engine {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };
// The names stand in the order of the enumerators, so a new enumerator needs its name at the same
// position.
constexpr auto NamesOf(ProgressionStatus) {
    return std::array{"Undefined", "Start", "Complete", "Fail"};
}

enum class AdAction { Show, FailedShow };
constexpr auto NamesOf(AdAction) {
    return std::array{"Show", "FailedShow"};
}

enum class AdType { Interstitial };
constexpr auto NamesOf(AdType) {
    return std::array{"Interstitial"};
}

// Has no names, unlike the others, because it comes back as an answer and is not part of an event.
enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

/// A receiver of analytics events.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void Initialize() = 0;
    /// Asks the user, on systems that demand it. The answer comes on the main thread between frames.
    virtual void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) = 0;
    virtual void SetCustomUserId(std::string_view userId) = 0;

    virtual void SendDesignEvent(std::string_view eventId, std::optional<float> value) = 0;
    // A missing score is not the same as a score of 0.
    virtual void SendProgressionEvent(ProgressionStatus status, std::string_view level, std::optional<int> score) = 0;
    virtual void SendAdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) = 0;
};

}  // namespace Engine
