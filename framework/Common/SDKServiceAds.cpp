// The hub's advertising: the pacing of interstitials, then the adapter that talks to the SDK.
#include "engine/Device/Device.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/SDKService.h"

namespace Corvand::Common {
namespace {

using Engine::Device;
using Engine::EnumName;
using Engine::Log::BoolText;

// Caps the wait between load attempts at 2^6 = 64 seconds.
constexpr int MaxRetryDoublings = 6;
constexpr double BannerPollSeconds = 0.5;

Engine::AdvertisingSdk& Sdk() {
    return Device::Current().Advertising();
}

std::string FloatText(float value) {
    return Device::Current().Culture().Format(value);
}

/// A cool-down is over once it is negative.
void RunCoolDown(float& timer, float time) {
    // Exactly 0 still counts as running, so a timer that lands on 0 needs one more frame to end.
    // An idle timer, at -1, is left alone and does not drift further down.
    if (timer >= 0) timer -= time;
}

/// A safety timer stops at 0.
void RunSafetyTimer(float& timer, float time) {
    // An idle timer stays at -1. IsShowingInterstitial and IsShowingRewarded test for more than 0,
    // so both 0 and -1 mean that nothing is showing.
    if (timer > 0) timer = std::max(timer - time, 0.0f);
}

}  // namespace

void SDKService::LoadAds() {
    mRetryAttempt = 0;
    mInterstitialAdTimer = 0;
    mRewardedAdWasDisplayedFull = false;
    VexaAdsInitAds();
    LoadInterstitial();
    LoadRewarded();
    LoadBanner();
}

// With a first gap of 20 and a usual gap of 50, the last time is set to 20 - 50 = 30 seconds ago,
// so the usual gap is over in 20 seconds. The automatic test measures from the same moment and
// moves with it.
void SDKService::LoadInterstitial() {
    Print("[SERVICE] Loads interstitial service:{}", InterstitialAdUnitId());
    mInterstitialAdIsEnabled = true;
    // Shifted so that the usual gap is over when the first one is.
    mInterstitialAdLastTime =
        CurrentDateTime() + (InterstitialAdTimeMinBetweenAdsFirst - InterstitialAdTimeMinBetweenAds);
    mInterstitialAdControlCoolDownTimer = Idle;
    mInterstitialAdRewardedCoolDownTimer = Idle;
    mInterstitalAdShowingSafetyTimer = Idle;
    // Does nothing while the SDK is not initialised; OnInitializationComplete then asks for the
    // first load.
    VexaAdsLoadInterstitial();
}

// During play only the pointer's cool-down is tested here, and outside play only the gap; the
// cool-down after a rewarded ad holds in both cases. The gap must be exceeded: at exactly 50 of 50
// seconds the answer is still no. A rule set to 0 or less is skipped even if its timer is still
// running.
bool SDKService::IsInterstitialReady(bool isDuringGameplay) const {
    const bool isTooSoon =
        isDuringGameplay
            ? InterstitialAdControlCoolDownTime > 0 && mInterstitialAdControlCoolDownTimer >= 0
            : InterstitialAdTimeMinBetweenAds > 0 && SecondsSinceInterstitial() <= InterstitialAdTimeMinBetweenAds;
    const bool followsRewarded = InterstitialAdRewardedCoolDownTime > 0 && mInterstitialAdRewardedCoolDownTimer >= 0;
    return IsInterstitialAvailable() && !isTooSoon && !followsRewarded;
}

bool SDKService::ShowInterstitial() {
    Print("[SERVICE] Shows interstitial, available:{}, unit:{}", BoolText(IsInterstitialAvailable()),
          InterstitialAdUnitId());
    if (!IsInterstitialAvailable()) return false;

    // Set before the call, so that an SDK that reports the end from inside Show has the last word
    // and its reset to idle is not overwritten.
    mInterstitalAdShowingSafetyTimer = InterstitalAdShowingSafetyTime;
    if (!VexaAdsShowInterstitial()) {
        Print("[SERVICE] No interstitial showed");
        mInterstitalAdShowingSafetyTimer = Idle;
        return false;
    }
    Print("[SERVICE] Showing the interstitial, timer:{}", FloatText(mInterstitalAdShowingSafetyTimer));
    return true;
}

// Both the end and the failure of a show come through here. The flag is only logged; the cool-down
// after a rewarded ad keeps running.
void SDKService::SetInterstitialAdHappened(bool isDisplayed) {
    Print("[SERVICE] Interstitial just happened, displayed:{}", BoolText(isDisplayed));
    mInterstitalAdShowingSafetyTimer = Idle;
    mInterstitialAdLastTime = CurrentDateTime();
    mInterstitialAdTimer = 0;
    mInterstitialAdControlCoolDownTimer = Idle;
}

void SDKService::SetInstertitialAdTimingReadyToShow() {
    // Goes one second beyond the limit, because the automatic test wants more than the gap: with
    // 200 the last time lies 201 seconds back. The play-time test and the cool-downs still apply.
    if (InterstitialAdAutoTimeMin >= 0) mInterstitialAdLastTime = CurrentDateTime() - (InterstitialAdAutoTimeMin + 1);
}

void SDKService::SetInstertitialAdCoolDownAfterRewarded() {
    if (InterstitialAdRewardedCoolDownTime <= 0) return;
    Print("[SERVICE] Interstitial cooldown set because rewarded ads just happened, timer:{}",
          FloatText(InterstitialAdRewardedCoolDownTime));
    mInterstitialAdRewardedCoolDownTimer = InterstitialAdRewardedCoolDownTime;
}

void SDKService::ProcessAds(float time) {
    ProcessInterstitialAds(time);
    ProcessRewardedAds(time);
}

void SDKService::ProcessInterstitialAds(float time) {
    // While the pointer is held the timer is refilled each frame, so the cool-down really starts
    // at the release. The timers run before the overdue test, which therefore sees this frame's
    // values.
    if (InterstitialAdControlCoolDownTime > 0 && Device::Current().Input().Button(0).IsHeld) {
        mInterstitialAdControlCoolDownTimer = InterstitialAdControlCoolDownTime;
    }
    RunCoolDown(mInterstitialAdControlCoolDownTimer, time);
    RunCoolDown(mInterstitialAdRewardedCoolDownTimer, time);
    RunSafetyTimer(mInterstitalAdShowingSafetyTimer, time);
    ShowInterstitialWhenOverdue();
}

void SDKService::ShowInterstitialWhenOverdue() {
    // No play time is gathered while an interstitial is showing.
    if (InterstitialAdAutoTimeMin < 0 || InterstitialAdAutoCheckTime <= 0 || IsShowingInterstitial()) return;
    mInterstitialAdTimer += GetScene().Time().FrameSeconds;
    if (mInterstitialAdTimer < InterstitialAdAutoCheckTime) return;
    // Asks as during play, so a pointer held a moment ago puts the show off. The play-time timer
    // is not reset here, so once it has passed its limit the test is repeated every frame until a
    // show starts.
    if (SecondsSinceInterstitial() <= InterstitialAdAutoTimeMin || !IsInterstitialReady(true)) return;

    Print("[SERVICE] Auto showing an interstitial...");
    if (ShowInterstitial()) mInterstitialAdTimer = 0;
}

void SDKService::LoadRewarded() {
    Print("[SERVICE] Load rewared ads:{}", RewardedAdUnitId());
    mRewardedAdIsEnabled = true;
    mRewardedAdShowingSafetyTimer = Idle;
}

bool SDKService::ShowRewarded() {
    Print("[SERVICE] Show rewarded ads, available:{}, unit:{}", BoolText(IsRewardedAdAvailable()), RewardedAdUnitId());
    return false;
}

void SDKService::SetRewardedAdHappened(bool isFullyDisplayed) {
    Print("[SERVICE] Rewarded ads just happened, full displayed:{}", BoolText(isFullyDisplayed));
    mRewardedAdShowingSafetyTimer = Idle;
    // A rewarded ad that was broken off starts no cool-down and leaves the earlier "displayed
    // full" mark as it was.
    if (!isFullyDisplayed) return;
    mRewardedAdWasDisplayedFull = true;
    SetInstertitialAdCoolDownAfterRewarded();
}

void SDKService::ProcessRewardedAds(float time) {
    RunSafetyTimer(mRewardedAdShowingSafetyTimer, time);
}

bool SDKService::VexaAdsIsImported() const {
    return Sdk().IsSupported();
}

// The condition shared by loading and showing: VexaAdsIsReadyForInterstitial adds only that one is
// loaded. Without a unit identifier neither ever happens.
bool SDKService::CanLoadInterstitial() const {
    return VexaAdsIsOn() && mVexaAdsIsInited && !InterstitialAdUnitId().empty();
}

// Doubles with each failure: 2 seconds after the first, 8 after the third, and 64 from the sixth
// on.
float SDKService::RetryDelay() const {
    return std::ldexp(1.0f, std::min(mRetryAttempt, MaxRetryDoublings));
}

void SDKService::LoadVexaAds() {
    if (!VexaAdsIsOn()) return Print("[VexaAds] It is not available!  imported:False, on:False");
    mVexaAdsIsStarted = true;
    Print("[VexaAds] It is STARTED!");
    // Cleared before the SDK is initialised, so that a completion reported from inside that call
    // is not wiped out.
    mVexaAdsIsInited = false;
    mVexaAdsIsInterstitialLoaded = false;
    VexaAdsInitAds();
    // Called here too, so that the hub gets an identifier even when there is no analytics service
    // and InitGA returns early.
    SetUserID();
}

void SDKService::VexaAdsInitAds() {
    Print("[VexaAds] init ads, game:{}, interstitial:{}, rewarded: {}, banner: {}", VexaAdsGameId(),
          InterstitialAdUnitId(), RewardedAdUnitId(), BannerAdUnitId());
    // Without a game identifier the SDK is not started from here, so no completion follows and no
    // interstitial is requested.
    if (!VexaAdsGameId().empty()) Sdk().Initialize(VexaAdsGameId(), /*isTestMode=*/false, mListener);
}

void SDKService::VexaAdsLoadInterstitial() {
    if (!CanLoadInterstitial()) return;
    if (mVexaAdsIsInterstitialLoaded) Print("[VexaAds] next interstitial was loaded:{}", InterstitialAdUnitId());
    Print("[VexaAds] load next interstitial:{}", InterstitialAdUnitId());
    // Cleared before the request, so that an answer from inside Load is kept.
    mVexaAdsIsInterstitialLoaded = false;
    Sdk().Load(InterstitialAdUnitId(), mListener);
}

bool SDKService::VexaAdsShowInterstitial() {
    if (InterstitialAdUnitId().empty()) return false;
    Print("[VexaAds] show next interstitial:{}", InterstitialAdUnitId());
    if (!mVexaAdsIsInterstitialLoaded) return false;
    Sdk().Show(InterstitialAdUnitId(), mListener);
    // True means only that the request was handed over. The outcome arrives later in
    // OnAdShowComplete or OnAdShowFailed.
    return true;
}

// Tests twice a second of scene time and shows no banner itself. It goes on waiting for as long as
// the SDK is not initialised.
Engine::Routine SDKService::VexaAdsShowingBanner() {
    while (!Sdk().IsInitialized()) {
        const double nextTest = GetScene().Time().Elapsed + BannerPollSeconds;
        while (GetScene().Time().Elapsed < nextTest) co_await Engine::Until::NextFrame;
    }
}

void SDKService::OnInitializationComplete() {
    Print("[VexaAds] OnInitializationComplete(): Vexa Ads initialization complete.");
    // Has to be set before the load below, which CanLoadInterstitial would otherwise refuse.
    mVexaAdsIsInited = true;
    Print("[VexaAds] init interstitials:{}", InterstitialAdUnitId());
    mVexaAdsIsInterstitialLoaded = false;
    VexaAdsLoadInterstitial();
}

void SDKService::OnInitializationFailed(Engine::AdError error, const std::string& message) {
    Print("[VexaAds] OnInitializationFailed(): Vexa Ads initialization failed:{}, msg:{}", EnumName(error), message);
    // Blocks loads and shows until a later initialisation succeeds; nothing is retried here.
    mVexaAdsIsInited = false;
}

void SDKService::OnAdLoaded(const std::string& unit) {
    Print("[VexaAds] OnVexaAdsReady(): placementId:{}", unit);
    if (unit != InterstitialAdUnitId()) return;
    mRetryAttempt = 0;
    mVexaAdsIsInterstitialLoaded = true;
}

void SDKService::OnAdLoadFailed(const std::string& unit, Engine::AdError error, const std::string& message) {
    mVexaAdsIsInterstitialLoaded = false;
    // Counted before the delay is computed, so the first failure waits 2 seconds and not 1. The
    // sum is made in double, where adding 1 to the largest int does not overflow.
    mRetryAttempt = Engine::TruncateToInt(mRetryAttempt + 1.0);
    Print("[VexaAds] OnVexaAdsFailedToLoad(): placementId:{}, error:{} - {}, attempt delay:{}", unit, EnumName(error),
          message, FloatText(RetryDelay()));
    CallAfter(RetryDelay(), [this] { VexaAdsLoadInterstitial(); });
}

void SDKService::OnAdShowStarted(const std::string& unit) {
    Print("[VexaAds] OnVexaAdsShowStart(): placementId:{}", unit);
}

void SDKService::OnAdClicked(const std::string& unit) {
    Print("[VexaAds] OnVexaAdsShowClick(): placementId:{}", unit);
}

void SDKService::OnAdShowComplete(const std::string& unit, Engine::AdCompletion completion) {
    Print("[VexaAds] OnVexaAdsDidFinish(): placementId:{}, res:{}", unit, EnumName(completion));
    // An ad that was not watched to the end restarts the gaps just the same; only the logged flag
    // differs.
    SetInterstitialAdHappened(completion == Engine::AdCompletion::Completed);
    VexaAdsLoadInterstitial();
}

void SDKService::OnAdShowFailed(const std::string& unit, Engine::AdError, const std::string&) {
    Print("[VexaAds] OnVexaAdsShowFailure(): placementId:{}", unit);
    SetInterstitialAdHappened(false);
    // The next one is requested after a failed show too, which also clears the loaded flag of the
    // one that failed.
    VexaAdsLoadInterstitial();
}

}  // namespace Corvand::Common
