// The hub's start-up and its analytics. Its advertising is in SDKServiceAds.cpp.
#include "framework/Common/SDKService.h"

#include <limits>

#include <fmt/format.h>

#include "engine/Device/Device.h"
#include "engine/Scene/Scene.h"
#include "engine/Sdk/AnalyticsService.h"

namespace Corvand::Common {
namespace {

using Engine::Device;
using Engine::ProgressionStatus;

constexpr std::string_view AdSdkName = "default";

// Searches the trees of the active root objects in the scene's order and takes the first service
// found; null if there is none.
Engine::AnalyticsService* FindAnalytics(const Engine::Scene& scene) {
    for (const Engine::Transform& root : scene.Roots()) {
        if (!root.GetObject().IsActive()) continue;
        if (auto* found = root.GetObject().GetComponentInTree<Engine::AnalyticsService>()) return found;
    }
    return nullptr;
}

}  // namespace

// Covers every public setting of the hub, so a new one needs its own line here. The strings repeat
// the members' spelling exactly, "Interstital" included.
void SDKService::Describe(Engine::Fields<SDKService>& fields) {
    fields.Add("xConsole", &SDKService::xConsole);
    fields.Add("UserIDPrefix", &SDKService::UserIDPrefix);
    fields.Add("UserIDPrefsName", &SDKService::UserIDPrefsName);
    fields.Add("GALogLevelPrefix", &SDKService::GALogLevelPrefix);
    fields.Add("Analytics", &SDKService::Analytics);
    fields.Add("InterstitialAdTimeMinBetweenAds", &SDKService::InterstitialAdTimeMinBetweenAds);
    fields.Add("InterstitialAdTimeMinBetweenAdsFirst", &SDKService::InterstitialAdTimeMinBetweenAdsFirst);
    fields.Add("InterstitialAdAutoTimeMin", &SDKService::InterstitialAdAutoTimeMin);
    fields.Add("InterstitialAdAutoCheckTime", &SDKService::InterstitialAdAutoCheckTime);
    fields.Add("InterstitialAdControlCoolDownTime", &SDKService::InterstitialAdControlCoolDownTime);
    fields.Add("InterstitialAdRewardedCoolDownTime", &SDKService::InterstitialAdRewardedCoolDownTime);
    fields.Add("InterstitalAdShowingSafetyTime", &SDKService::InterstitalAdShowingSafetyTime);
    fields.Add("RewardedAdShowingSafetyTime", &SDKService::RewardedAdShowingSafetyTime);
    fields.Add("VexaAdsAndroidGameId", &SDKService::VexaAdsAndroidGameId);
    fields.Add("AndroidInterstitialAdUnitId", &SDKService::AndroidInterstitialAdUnitId);
    fields.Add("AndroidRewardedAdUnitId", &SDKService::AndroidRewardedAdUnitId);
    fields.Add("AndroidBannerAdUnitId", &SDKService::AndroidBannerAdUnitId);
    fields.AddOperation("LogGameStart", &SDKService::LogGameStart);
    fields.AddOperation("LogLevelStart", &SDKService::LogLevelStart);
    fields.AddOperation("ShowInterstitial", &SDKService::ShowInterstitial);
}

// LoadGA comes before InitGA, which needs the service it finds. LoadVexaAds comes before LoadAds,
// because it clears the adapter's flags and LoadAds then asks for the first interstitial.
void SDKService::OnFirstFrame() {
    LoadAdjust();
    LoadGA();
    LoadRuvo();
    LoadAppLovin();
    LoadVexaAds();
    LoadSteam();
    InitGA();
    LoadAds();
}

// Like LoadRuvo, LoadAppLovin and LoadSteam, this logs a fixed line and changes no state, so its
// place in the start-up does not matter.
void SDKService::LoadAdjust() {
    Print("[Adjust] It is not available!  imported:False, on:False, adjust:");
}

void SDKService::LoadRuvo() {
    Print("[Ruvo] It is not available!  imported:False, on:False");
}

void SDKService::LoadAppLovin() {
    Print("[AppLovin] It is not available!  imported:False, on:False");
}

void SDKService::LoadSteam() {
    Print("[Steam] It is not available!");
}

void SDKService::LoadGA() {
    // A service set in the scene's data wins; the search is only the fallback.
    if (!Analytics) Analytics = FindAnalytics(GetScene());
    if (!Analytics) return Print("[GA] It is not available!  imported:True, on:False, adjust:");
    mGAIsStarted = true;
    Print("[GA] It is STARTED!");
}

void SDKService::InitGA() {
    if (mGAIsInited) return;
    // Gives the search a second chance if the service was not there at LoadGA. If it is still
    // absent, mGAIsInited stays false and the events are dropped.
    if (!mGAIsStarted) LoadGA();
    if (!GAIsOn()) return;

    Engine::AnalyticsSdk& sdk = Analytics->Sdk();
    // On iOS the SDK is initialised only after the tracking question is answered, whatever the
    // answer; elsewhere at once. The callback holds a reference to the SDK, which must still exist
    // when the answer comes.
    if (Device::Current().Platform() == Engine::Platform::IOS) {
        sdk.RequestTrackingAuthorization([&sdk](Engine::TrackingAuthorization) { sdk.Initialize(); });
    } else {
        sdk.Initialize();
    }
    // In this order the identifier does not reach the SDK; only an explicit GASetUserID passes it on.
    SetUserID();
    mGAIsInited = true;
    Print("[GA] It is INITED (manual)!");
}

// An identifier that is already set stays as it is, so the calls from LoadVexaAds and InitGA can
// come in either order. With an empty prefix not even a stored identifier is read.
void SDKService::SetUserID() {
    if (!mUserID.empty()) return;
    if (UserIDPrefix.empty()) return Print("[SDKService] no user id!");

    Device& device = Device::Current();
    const bool isStored = !UserIDPrefsName.empty();
    if (isStored) mUserID = device.Preferences().GetString(UserIDPrefsName);
    // With the prefix "p" and a draw of 482913 the identifier is "p482913". Without a preference
    // name it is not stored, so the next run draws a new one.
    if (mUserID.empty()) mUserID = UserIDPrefix + std::to_string(device.Random().Range(100'000, 1'000'000));
    if (isStored) device.Preferences().SetString(UserIDPrefsName, mUserID);
    Print("[SDKService] user id:{}", mUserID);
    GASetUserID();
}

// This and the other Log methods write to the log first and then call their GA counterpart, so a
// report shows in the log even when the event is dropped.
void SDKService::LogGameStart() {
    Print("[SDKService] LogGameStart()");
    GALogGameStart();
}

void SDKService::LogLevelStart(int levelIndex) {
    Print("[SDKService] LogLevelStart( {} )", levelIndex);
    GALogLevelStart(levelIndex);
}

void SDKService::LogLevelReady(int levelIndex, int score) {
    Print("[SDKService] LogLevelReady( {}, {} )", levelIndex, score);
    GALogLevelReady(levelIndex, score);
}

void SDKService::LogLevelFailed(int levelIndex) {
    Print("[SDKService] LogLevelFailed( {} )", levelIndex);
    GALogLevelFailed(levelIndex);
}

void SDKService::LogLevelInterrupted(int levelIndex) {
    Print("[SDKService] LogLevelInterrupted( {} )", levelIndex);
    GALogLevelInterrupted(levelIndex);
}

void SDKService::LogCustom(std::string_view eventID) {
    Print("[SDKService] LogCustom( {} )", eventID);
    GALogCustom(eventID);
}

void SDKService::LogCustom(std::string_view eventID, float value) {
    // The culture's number format is for the log only; the event gets the number itself.
    Print("[SDKService] LogCustom( {}, value:{} )", eventID, Device::Current().Culture().Format(value));
    GALogCustom(eventID, value);
}

void SDKService::LogCustom(std::string_view eventID, int value) {
    Print("[SDKService] LogCustom( {}, value:{} )", eventID, value);
    GALogCustom(eventID, value);
}

void SDKService::LogShowAd(std::string_view placementID) {
    Print("[SDKService] LogShowAd( {} )", placementID);
    GALogShowAd(placementID);
}

void SDKService::LogAdIsNotReady(std::string_view placementID) {
    Print("[SDKService] LogAdIsNotReady( {} )", placementID);
    GALogAdIsNotReady(placementID);
}

bool SDKService::GAIsOn() const {
    return Analytics != nullptr;
}

// Tests the handle as well as the flag, because Analytics is public and can be cleared after the
// start-up. The GA methods that send go through here, which is why they need no check of their
// own.
Engine::AnalyticsSdk* SDKService::InitedAnalytics() const {
    return mGAIsInited && Analytics ? &Analytics->Sdk() : nullptr;
}

// Pads to four digits after the sign: 3 gives "user0003" and -3 gives "user-0003". Longer numbers
// are not cut, so 12345 gives "user12345".
std::string SDKService::GAGetLevel(int levelIndex) const {
    const int width = levelIndex < 0 ? 5 : 4;  // The sign counts as a place.
    return fmt::format("{}{:0{}}", GALogLevelPrefix, levelIndex, width);
}

void SDKService::GASetUserID() {
    if (auto* sdk = InitedAnalytics(); sdk && !mUserID.empty()) sdk->SetCustomUserId(mUserID);
}

void SDKService::GALogGameStart() {
    // Returning here also leaves the stored count alone, so a launch reported before the start-up
    // is not counted.
    if (!InitedAnalytics()) return;
    Engine::PreferenceStore& preferences = Device::Current().Preferences();
    const std::string key = UserIDPrefsName + ".FirstAppLaunch";
    // The default of -1 tells a device without a count from one with a stored count; only a
    // negative value sends FirstAppLaunch.
    const int earlierLaunches = preferences.GetInt(key, -1);
    if (earlierLaunches < 0) GALogCustom("FirstAppLaunch");

    // No count gives -1, clamped to 0, so the first launch is number 1; a stored 4 gives 5. The
    // upper limit is one below the largest int, so that adding 1 cannot overflow.
    const int launch = std::clamp(earlierLaunches, 0, std::numeric_limits<int>::max() - 1) + 1;
    GALogCustom(fmt::format("AppLaunch:{}", launch));
    preferences.SetInt(key, launch);
}

void SDKService::GALogLevelStart(int levelIndex) {
    if (auto* sdk = InitedAnalytics()) sdk->SendProgressionEvent(ProgressionStatus::Start, GAGetLevel(levelIndex), {});
}

void SDKService::GALogLevelReady(int levelIndex, int score) {
    if (auto* sdk = InitedAnalytics()) {
        sdk->SendProgressionEvent(ProgressionStatus::Complete, GAGetLevel(levelIndex), score);
    }
}

void SDKService::GALogLevelFailed(int levelIndex) {
    if (auto* sdk = InitedAnalytics()) sdk->SendProgressionEvent(ProgressionStatus::Fail, GAGetLevel(levelIndex), {});
}

void SDKService::GALogLevelInterrupted(int levelIndex) {
    if (auto* sdk = InitedAnalytics()) {
        // An interrupted level has no status of its own and goes out as Undefined, without a
        // score.
        sdk->SendProgressionEvent(ProgressionStatus::Undefined, GAGetLevel(levelIndex), {});
    }
}

void SDKService::GALogCustom(std::string_view eventID) {
    if (auto* sdk = InitedAnalytics()) sdk->SendDesignEvent(eventID, {});
}

void SDKService::GALogCustom(std::string_view eventID, float value) {
    if (auto* sdk = InitedAnalytics()) sdk->SendDesignEvent(eventID, value);
}

// Sent as a float, which is exact for whole numbers only up to 16777216; 16777217 arrives as
// 16777216.
void SDKService::GALogCustom(std::string_view eventID, int value) {
    GALogCustom(eventID, static_cast<float>(value));
}

// ShowInterstitial does not call this: the games report a shown advertisement themselves through
// LogShowAd. The type sent is Interstitial whatever the placement.
void SDKService::GALogShowAd(std::string_view placementID) {
    if (auto* sdk = InitedAnalytics()) {
        sdk->SendAdEvent(Engine::AdAction::Show, Engine::AdType::Interstitial, AdSdkName, placementID);
    }
}

void SDKService::GALogAdIsNotReady(std::string_view placementID) {
    if (auto* sdk = InitedAnalytics()) {
        sdk->SendAdEvent(Engine::AdAction::FailedShow, Engine::AdType::Interstitial, AdSdkName, placementID);
    }
}

}  // namespace Corvand::Common
