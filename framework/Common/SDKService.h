#pragma once

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Scene/Component.h"
#include "engine/Sdk/AdvertisingSdk.h"
#include "framework/Common/AbsentSdks.h"
#include "framework/Common/Toolkit/Time.h"

namespace Engine {
class AnalyticsSdk;
class AnalyticsService;
}  // namespace Engine

namespace Corvand::Common {

/// The service hub: the games report their levels to it and ask it for interstitial advertisements, and it drives the
/// analytics ("GA") and advertising ("VexaAds") SDKs. It starts at its first frame and never reports a failure.
///
/// It does not read the player's consents. Whoever connects an SDK that sends data off the device has to.
class SDKService : public Engine::Component, public AbsentSdks, private Engine::AdvertisingListener {
public:
    static constexpr auto NullDateTime = Toolkit::NullDateTime;

    bool xConsole = true;         ///< The hub logs nothing without it.
    std::string UserIDPrefix;     ///< Put before the digits of a new user identifier; empty for no identifier.
    std::string UserIDPrefsName;  ///< The identifier's preference key, and the stem of the launch counter's.
    std::string GALogLevelPrefix = "user";
    Engine::Handle<Engine::AnalyticsService> Analytics;  ///< Looked up in the scene when not set.

    // Seconds. Unless said otherwise, 0 or less switches a rule off.
    double InterstitialAdTimeMinBetweenAds = 50;       ///< The gap that an interstitial outside play needs.
    double InterstitialAdTimeMinBetweenAdsFirst = 50;  ///< The same after start-up.
    double InterstitialAdAutoTimeMin = 200;            ///< The gap after which one shows by itself; negative: never.
    double InterstitialAdAutoCheckTime = 10;           ///< Play time before that is first tested; 0 or less: never.
    float InterstitialAdControlCoolDownTime = 3;       ///< None during play for this long after the pointer was held.
    float InterstitialAdRewardedCoolDownTime = 45;     ///< None for this long after a fully watched rewarded ad.
    float InterstitalAdShowingSafetyTime = 60;         ///< How long one counts as showing if the SDK stays silent.
    float RewardedAdShowingSafetyTime = 60;

    // These serve on every platform.
    std::string VexaAdsAndroidGameId;
    std::string AndroidInterstitialAdUnitId;
    std::string AndroidRewardedAdUnitId;
    std::string AndroidBannerAdUnitId;

    static void Describe(Engine::Fields<SDKService>& fields);

    /// Seconds since NullDateTime on the local wall clock.
    static double CurrentDateTime() { return Toolkit::CurrentDateTime(); }

    // What the games call. A report made before the hub's start-up is logged, but not sent.

    void LogGameStart();
    void LogLevelStart(int levelIndex);
    void LogLevelReady(int levelIndex, int score);
    void LogLevelFailed(int levelIndex);
    void LogLevelInterrupted(int levelIndex);
    void LogCustom(std::string_view eventID);
    void LogCustom(std::string_view eventID, float value);
    void LogCustom(std::string_view eventID, int value);
    void LogShowAd(std::string_view placementID);
    void LogAdIsNotReady(std::string_view placementID);

    bool IsInterstitialReady(bool isDuringGameplay) const;
    /// True when a show was started. It tests no gap and no cool-down: ask IsInterstitialReady first.
    bool ShowInterstitial();
    bool IsShowingInterstitial() const { return mInterstitalAdShowingSafetyTimer > 0; }

    // The steps of the start-up, in their order.

    void LoadAdjust();
    void LoadGA();
    void LoadRuvo();
    void LoadAppLovin();
    void LoadVexaAds();
    void LoadSteam();
    void InitGA();
    void LoadAds();

    /// Empty for none.
    const std::string& UserID() const { return mUserID; }
    void SetUserID(std::string userID) { mUserID = std::move(userID); }
    /// Unless there is an identifier already, takes the stored one or makes a new one.
    void SetUserID();

    // The analytics adapter, which sends nothing until GAIsInited().

    bool GAIsImported() const { return true; }
    bool GAIsOn() const;
    bool GAIsStarted() const { return mGAIsStarted; }
    bool GAIsInited() const { return mGAIsInited; }
    /// The level's name in events: "user0003".
    std::string GAGetLevel(int levelIndex) const;
    void GASetUserID();
    /// Also counts the launch.
    void GALogGameStart();
    void GALogLevelStart(int levelIndex);
    void GALogLevelReady(int levelIndex, int score);
    void GALogLevelFailed(int levelIndex);
    void GALogLevelInterrupted(int levelIndex);
    void GALogCustom(std::string_view eventID);
    void GALogCustom(std::string_view eventID, float value);
    void GALogCustom(std::string_view eventID, int value);
    void GALogShowAd(std::string_view placementID);
    void GALogAdIsNotReady(std::string_view placementID);

    // The pacing of interstitials.

    void LoadInterstitial();
    bool IsInterstitialAvailable() const { return mInterstitialAdIsEnabled && VexaAdsIsReadyForInterstitial(); }
    /// Restarts the gaps, also after a failed or skipped show.
    void SetInterstitialAdHappened(bool isDisplayed);
    /// Lets the automatic test pass its gap at once.
    void SetInstertitialAdTimingReadyToShow();
    void SetInstertitialAdCoolDownAfterRewarded();
    void ProcessAds(float time);
    void ProcessInterstitialAds(float time);
    void RuvoShowInterstitialOnDone(bool value) { SetInterstitialAdHappened(value); }
    /// Seconds from a failed load to the next attempt.
    float RetryDelay() const;

    bool InterstitialAdIsEnabled() const { return mInterstitialAdIsEnabled; }
    void SetInterstitialAdIsEnabled(bool value) { mInterstitialAdIsEnabled = value; }
    /// When the last interstitial ended, on the clock of CurrentDateTime().
    double InterstitialAdLastTime() const { return mInterstitialAdLastTime; }
    void SetInterstitialAdLastTime(double value) { mInterstitialAdLastTime = value; }
    /// Play time gathered towards the automatic test.
    float InterstitialAdTimer() const { return mInterstitialAdTimer; }
    void SetInterstitialAdTimer(float value) { mInterstitialAdTimer = value; }
    /// This and the other timers count down, and are negative while idle.
    float InterstitialAdControlCoolDownTimer() const { return mInterstitialAdControlCoolDownTimer; }
    void SetInterstitialAdControlCoolDownTimer(float value) { mInterstitialAdControlCoolDownTimer = value; }
    float InterstitialAdRewardedCoolDownTimer() const { return mInterstitialAdRewardedCoolDownTimer; }
    void SetInterstitialAdRewardedCoolDownTimer(float value) { mInterstitialAdRewardedCoolDownTimer = value; }
    float InterstitalAdShowingSafetyTimer() const { return mInterstitalAdShowingSafetyTimer; }
    void SetInterstitalAdShowingSafetyTimer(float value) { mInterstitalAdShowingSafetyTimer = value; }
    /// Failed loads since the last successful one.
    int RetryAttempt() const { return mRetryAttempt; }
    void SetRetryAttempt(int value) { mRetryAttempt = value; }

    // The advertising adapter.

    const std::string& VexaAdsGameId() const { return VexaAdsAndroidGameId; }
    const std::string& InterstitialAdUnitId() const { return AndroidInterstitialAdUnitId; }
    const std::string& RewardedAdUnitId() const { return AndroidRewardedAdUnitId; }
    const std::string& BannerAdUnitId() const { return AndroidBannerAdUnitId; }
    bool VexaAdsIsImported() const;
    bool VexaAdsIsOn() const { return VexaAdsIsImported(); }
    bool VexaAdsIsReadyForInterstitial() const { return CanLoadInterstitial() && mVexaAdsIsInterstitialLoaded; }
    void VexaAdsInitAds();
    void VexaAdsLoadInterstitial();
    bool VexaAdsShowInterstitial();
    /// Ends once the SDK is initialised.
    Engine::Routine VexaAdsShowingBanner();

    bool VexaAdsIsStarted() const { return mVexaAdsIsStarted; }
    void SetVexaAdsIsStarted(bool value) { mVexaAdsIsStarted = value; }
    bool VexaAdsIsInited() const { return mVexaAdsIsInited; }
    void SetVexaAdsIsInited(bool value) { mVexaAdsIsInited = value; }
    bool VexaAdsIsInterstitialLoaded() const { return mVexaAdsIsInterstitialLoaded; }
    void SetVexaAdsIsInterstitialLoaded(bool value) { mVexaAdsIsInterstitialLoaded = value; }

    // Rewarded advertisements and banners, of which none is ever loaded or shown.

    void LoadRewarded();
    bool ShowRewarded();
    bool IsRewardedAdReady() const { return false; }
    bool IsRewardedAdAvailable() const { return false; }
    bool IsShowingRewarded() const { return mRewardedAdShowingSafetyTimer > 0; }
    bool IsRewardedDisplayedFull() const { return mRewardedAdWasDisplayedFull; }
    void SetIsRewardedDisplayedFull(bool value) { mRewardedAdWasDisplayedFull = value; }
    void SetRewardedAdHappened(bool isFullyDisplayed);
    void ProcessRewardedAds(float time);
    void RuvoShowRewardedOnDone(bool value) { SetRewardedAdHappened(value); }

    void LoadBanner() { mBannerAdIsEnabled = true; }
    bool IsReadyToBanner() const { return false; }
    bool IsBannerAvailable() const { return false; }
    bool ShowBanner() { return false; }
    void HideBanner() {}
    void HideAds() {}

    bool RewardedAdIsEnabled() const { return mRewardedAdIsEnabled; }
    void SetRewardedAdIsEnabled(bool value) { mRewardedAdIsEnabled = value; }
    bool RewardedAdWasDisplayedFull() const { return mRewardedAdWasDisplayedFull; }
    void SetRewardedAdWasDisplayedFull(bool value) { mRewardedAdWasDisplayedFull = value; }
    float RewardedAdShowingSafetyTimer() const { return mRewardedAdShowingSafetyTimer; }
    void SetRewardedAdShowingSafetyTimer(float value) { mRewardedAdShowingSafetyTimer = value; }
    bool BannerAdIsEnabled() const { return mBannerAdIsEnabled; }
    void SetBannerAdIsEnabled(bool value) { mBannerAdIsEnabled = value; }

protected:
    void OnFirstFrame() override;
    void OnFrame(float seconds) override { ProcessAds(seconds); }

private:
    static constexpr float Idle = -1;

    template <class... Arguments>
    void Print(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        if (xConsole) Engine::Log::Info(fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    /// Null while events are to be dropped.
    Engine::AnalyticsSdk* InitedAnalytics() const;
    bool CanLoadInterstitial() const;
    double SecondsSinceInterstitial() const { return CurrentDateTime() - mInterstitialAdLastTime; }
    void ShowInterstitialWhenOverdue();

    void OnInitializationComplete() override;
    void OnInitializationFailed(Engine::AdError error, const std::string& message) override;
    void OnAdLoaded(const std::string& unit) override;
    void OnAdLoadFailed(const std::string& unit, Engine::AdError error, const std::string& message) override;
    void OnAdShowStarted(const std::string& unit) override;
    void OnAdClicked(const std::string& unit) override;
    void OnAdShowComplete(const std::string& unit, Engine::AdCompletion completion) override;
    void OnAdShowFailed(const std::string& unit, Engine::AdError error, const std::string& message) override;

    /// Owns nothing: it only lets the advertising SDK see when this hub is gone.
    std::shared_ptr<AdvertisingListener> mListener{static_cast<AdvertisingListener*>(this), [](auto*) {}};
    std::string mUserID;
    bool mGAIsStarted = false;
    bool mGAIsInited = false;
    bool mInterstitialAdIsEnabled = false;
    double mInterstitialAdLastTime = 0;
    float mInterstitialAdTimer = 0;
    float mInterstitialAdControlCoolDownTimer = Idle;
    float mInterstitialAdRewardedCoolDownTimer = Idle;
    float mInterstitalAdShowingSafetyTimer = Idle;
    int mRetryAttempt = 0;
    bool mVexaAdsIsStarted = false;
    bool mVexaAdsIsInited = false;
    bool mVexaAdsIsInterstitialLoaded = false;
    bool mRewardedAdIsEnabled = false;
    bool mRewardedAdWasDisplayedFull = false;
    float mRewardedAdShowingSafetyTimer = Idle;
    bool mBannerAdIsEnabled = false;
};

}  // namespace Corvand::Common
