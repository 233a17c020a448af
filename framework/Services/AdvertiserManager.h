#pragma once

#include <string>
#include <string_view>

#include "engine/Core/InterfaceHandle.h"
#include "framework/Common/LoadableComponent.h"

namespace Corvand::Services {

class AdvertiserListener;

/// The singleton's facade to an advertising provider. None is connected, so it is never enabled and never ready; the
/// advertisements that the games do show come through SDKService.
class AdvertiserManager : public Common::LoadableComponent {
public:
    enum class ShowResults { NotReady, Finished, Skipped, Failed };
    enum class Providers { VexaAds, AdMob, LevelPlay, _Length };

    Engine::InterfaceHandle<AdvertiserListener> Listener;
    bool IsConsoleLog = false;
    std::string DefaultPlacementID;
    bool xIsTestMode = false;
    double MinimumTimeBetweenAds = 200;  ///< Seconds.
    float EnableRetryTime = 10;          ///< Seconds until the next attempt to enable; each attempt lengthens it.
    float EnableRetryTimeIncreasePercentage = 150;

    // For the providers, once there are any.
    std::string IOSAppID;
    std::string AndroidAppID;
    float VexaAdsVideoShare = 100;
    float AdMobVideoShare = 100;
    float LevelPlayVideoShare = 100;
    std::string IOSVideoAdID;
    std::string AndroidVideoAdID;

    static void Describe(Engine::Fields<AdvertiserManager>& fields);

    bool IsEnabled() const;
    bool IsReadyToAdvert() const { return false; }
    void EnableAd();
    void SetAdvertsHappened();
    void CleanAd() {}
    void PrepareAd(std::string_view placementID = {});
    /// Tells the listener NotReady.
    void ShowAd(std::string_view placementID = {});

    /// When the last advertisement or attempt to enable was, on the clock of Toolkit::CurrentDateTime().
    double LastAdvertTime() const { return mLastAdvertTime; }
    void SetLastAdvertTime(double time) { mLastAdvertTime = time; }

    // Copies of the user's consents, which the singleton keeps up to date.
    bool IsConsentForAdvert() const { return mIsConsentForAdvert; }
    void SetIsConsentForAdvert(bool isGiven) { mIsConsentForAdvert = isGiven; }
    bool IsConsentForAnalytics() const { return mIsConsentForAnalytics; }
    void SetIsConsentForAnalytics(bool isGiven) { mIsConsentForAnalytics = isGiven; }
    bool IsConsentForAge() const { return mIsConsentForAge; }
    void SetIsConsentForAge(bool isGiven) { mIsConsentForAge = isGiven; }

protected:
    void OnComponentIsLoading() override;
    void OnFrame(float seconds) override;

private:
    void LogRequest(std::string_view operation, std::string_view placementID) const;

    bool mIsEnabled = false;  ///< A provider is ready.
    float enableRetryTimer = 0;
    double mLastAdvertTime = 0;
    bool mIsConsentForAdvert = false;
    bool mIsConsentForAnalytics = false;
    bool mIsConsentForAge = false;
};

class AdvertiserListener {
public:
    virtual void OnAdvertisingEvent(AdvertiserManager::ShowResults showResult) = 0;

protected:
    ~AdvertiserListener() = default;
};

}  // namespace Corvand::Services
