/*
 * Stands in for an advertising service while no provider is ready: requests go to the log, a show
 * is answered with NotReady, and attempts to enable repeat at changing intervals. Loading makes
 * the first attempt and starts the timer, and OnFrame makes the later ones. An attempt does no
 * more than stamp the last-advert time, the same value that SetAdvertsHappened writes.
 */
#include "framework/Services/AdvertiserManager.h"

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"
#include "framework/Common/Globals.h"
#include "framework/Common/Toolkit/Time.h"

namespace Corvand::Services {

void AdvertiserManager::Describe(Engine::Fields<AdvertiserManager>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("IsConsoleLog", &AdvertiserManager::IsConsoleLog);
    fields.Add("DefaultPlacementID", &AdvertiserManager::DefaultPlacementID);
    fields.Add("xIsTestMode", &AdvertiserManager::xIsTestMode);
    fields.Add("MinimumTimeBetweenAds", &AdvertiserManager::MinimumTimeBetweenAds);
    fields.Add("EnableRetryTime", &AdvertiserManager::EnableRetryTime);
    fields.Add("EnableRetryTimeIncreasePercentage", &AdvertiserManager::EnableRetryTimeIncreasePercentage);
    fields.Add("IOSAppID", &AdvertiserManager::IOSAppID);
    fields.Add("AndroidAppID", &AdvertiserManager::AndroidAppID);
    fields.Add("VexaAdsVideoShare", &AdvertiserManager::VexaAdsVideoShare);
    fields.Add("AdMobVideoShare", &AdvertiserManager::AdMobVideoShare);
    fields.Add("LevelPlayVideoShare", &AdvertiserManager::LevelPlayVideoShare);
    fields.Add("IOSVideoAdID", &AdvertiserManager::IOSVideoAdID);
    fields.Add("AndroidVideoAdID", &AdvertiserManager::AndroidVideoAdID);
}

bool AdvertiserManager::IsEnabled() const {
    // The flag is tested first, so Globals is not asked while no provider is ready.
    return mIsEnabled && Common::Globals::Singleton()->OnCheckingAdvertisingIsEnabled();
}

void AdvertiserManager::EnableAd() {
    if (!IsEnabled()) mLastAdvertTime = Common::Toolkit::CurrentDateTime();
}

void AdvertiserManager::SetAdvertsHappened() {
    mLastAdvertTime = Common::Toolkit::CurrentDateTime();
}

void AdvertiserManager::PrepareAd(std::string_view placementID) {
    LogRequest("PrepareAd", placementID);
}

void AdvertiserManager::ShowAd(std::string_view placementID) {
    LogRequest("ShowAd", placementID);
    if (Listener) Listener->OnAdvertisingEvent(ShowResults::NotReady);
}

void AdvertiserManager::OnComponentIsLoading() {
    LoadableComponent::OnComponentIsLoading();
    EnableAd();
    enableRetryTimer = 0;
}

void AdvertiserManager::OnFrame(float seconds) {
    if (IsEnabled()) return;
    enableRetryTimer += seconds;
    if (enableRetryTimer < EnableRetryTime) return;

    EnableAd();
    enableRetryTimer = 0;
    // With the defaults of 10 seconds and 150 percent the waits are 10, 15 and then 22.5 seconds.
    // The setting itself is overwritten, so it holds the current wait and not the first one.
    EnableRetryTime = EnableRetryTime * EnableRetryTimeIncreasePercentage / 100;
}

void AdvertiserManager::LogRequest(std::string_view operation, std::string_view placementID) const {
    // Silent unless advertising is enabled and IsConsoleLog is set, so a missing log line does not
    // mean that PrepareAd or ShowAd was not called.
    if (!IsEnabled() || !IsConsoleLog) return;
    Engine::Log::Info(
        fmt::format("Advertiser: {}(): placement:{}, default:{}", operation, placementID, DefaultPlacementID));
}

}  // namespace Corvand::Services
