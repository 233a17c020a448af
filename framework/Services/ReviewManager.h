#pragma once

#include <string>
#include <string_view>

#include "engine/Core/InterfaceHandle.h"
#include "engine/Scene/Component.h"
#include "framework/Common/ReviewListener.h"

namespace Corvand::Services {

using Common::ReviewListener;

/// The singleton's facade to a store-rating prompt. No rating plugin is in this build: requests are only logged, from
/// the first frame on, and the dialog's results are passed to the listener.
class ReviewManager : public Engine::Component {
public:
    using Results = Common::ReviewResults;

    bool IsReviewing = true;  ///< Requests are handled.
    Engine::InterfaceHandle<ReviewListener> Listener;
    int xIOSNative_CurrentDays = 0;

    // For a rating plugin, once there is one.
    std::string TitleText;
    std::string MessageText;
    std::string RateButtonText;
    std::string RateLaterButtonText;
    std::string CancelButtonText;
    int minSessionCount = 0;
    int minCustomEventsCount = 0;
    float delayAfterInstallInHours = 0;
    float delayAfterLaunchInHours = 0;
    float postponeCooldownInHours = 22;
    bool requireInternetConnection = true;
    std::string appStoreAppId;
    std::string playMarketAppBundleId;
    bool useIOSReview = false;
    bool clearOnStart = false;
    Engine::Handle<Engine::SceneObject> customUIWindow;
    bool logDebugMessages = true;
    int IOSNative_FirstAfterDays = 0;
    int IOSNative_SecondAfterDays = 0;
    int IOSNative_RepeatAfterDays = 0;

    static void Describe(Engine::Fields<ReviewManager>& fields);

    void Build() {}
    void RefreshTexts() {}
    void UserDidSignificantEvent(bool canPromptForRating);
    void ShowRating(bool isForced);
    void GoRating(bool isForced);

    bool IsIOSNativeReviewSupported() const { return false; }
    void RequestRatingByIOSNativeReview(bool /*isForced*/) {}
    void ShowTimedRatingByIOSNativeRating();

    // What the plugin's dialog calls.
    void OnDisplayAlert();
    void OnDeclineToRate();
    void OnRate();
    void OnRemindLater();

protected:
    void OnFirstFrame() override { isLoaded = true; }

private:
    void LogRequest(std::string_view request, std::string_view detail) const;
    void ReportClosed(std::string_view entry, Results result);

    bool isLoaded = false;
};

}  // namespace Corvand::Services
