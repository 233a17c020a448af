#pragma once

#include <string_view>

namespace Corvand::Common {

/// The service hub's adapters for the SDKs that this build does not contain. Queries answer false and requests do
/// nothing, so that callers need no conditions.
class AbsentSdks {
public:
    // Attribution.
    bool AdjustIsImported() const { return false; }
    bool AdjustIsOn() const { return false; }
    bool AdjustIsStarted() const { return false; }
    bool AdjustIsInited() const { return false; }
    void InitAdjust() {}
    void AdjustSetUserID() {}
    void AdjustLogLevelStart(int /*levelIndex*/) {}
    void AdjustLogLevelReady(int /*levelIndex*/, int /*score*/) {}
    void AdjustLogLevelFailed(int /*levelIndex*/) {}
    void AdjustLogLevelInterrupted(int /*levelIndex*/) {}

    // The social network.
    bool FBIsImported() const { return false; }
    bool FBIsInited() const { return false; }
    void LoadFB() {}
    void FBLogGameStart() {}

    // Advertising mediation.
    bool AppLovinIsImported() const { return false; }
    bool AppLovinIsOn() const { return false; }
    void AppLovinInitAds() {}
    void AppLovinLoadInterstitial() {}
    bool AppLovinIsReadyForInterstitial() const { return false; }
    bool AppLovinShowInterstitial() { return false; }
    void AppLovinLoadRewarded() {}
    bool AppLovinIsReadyForRewarded() const { return false; }
    bool AppLovinShowRewarded() { return false; }
    void AppLovinLoadBanner() {}
    bool AppLovinIsReadyForBanner() const { return false; }
    bool AppLovinShowBanner() { return false; }
    void AppLovinHideBanner() {}

    void LevelPlayInitAds() {}
    void LevelPlayLoadInterstitial() {}
    bool LevelPlayIsReadyForInterstitial() const { return false; }
    bool LevelPlayShowInterstitial() { return false; }
    void PrepareLevelPlayAds() {}
    void UpdateLevelPlay() {}
    void SdkInitializationCompletedEvent() {}

    // A further provider of advertising and analytics.
    bool RuvoIsImported() const { return false; }
    bool RuvoIsOn() const { return false; }
    void InitRuvo() {}
    void RuvoLogLevelStart(int /*levelIndex*/) {}
    void RuvoLogLevelReady(int /*levelIndex*/, int /*score*/) {}
    void RuvoLogLevelFailed(int /*levelIndex*/) {}
    void RuvoLogLevelInterrupted(int /*levelIndex*/) {}
    void RuvoLogCustom(std::string_view /*eventID*/, float /*value*/ = 0) {}
    bool RuvoIsReadyForInterstitial() const { return false; }
    bool RuvoShowInterstitial() { return false; }
    bool RuvoIsReadyForRewarded() const { return false; }
    bool RuvoShowRewarded() { return false; }
    bool RuvoShowBanner() { return false; }
    void RuvoHideBanner() {}

    // The desktop game platform.
    bool SteamIsImported() const { return false; }
    bool SteamIsOn() const { return false; }
    bool IsSteamInited() const { return false; }
    bool IsSteamOveralyActivated() const { return false; }
    bool IsPausedBySteam() const { return false; }

    bool IsPausedByService() const { return false; }
    void ShowReview() {}
    void ShowAdDebugger() {}
};

}  // namespace Corvand::Common
