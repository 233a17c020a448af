/*
 * Runs the hub against the device's local advertising SDK and measures how long interstitials take
 * to become ready, to show and to end. The waiting helpers run frames until a condition holds and
 * return the device time that passed, which the tests compare with the expected gap. Outcomes set
 * on the SDK decide how it answers to initialising, loading and showing, so they must be set
 * before the frame in which the hub asks.
 */
#include "tests/framework/Services/HubTest.h"

namespace Corvand::Common {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using Outcome = Engine::LocalAdvertising::Outcome;

class InterstitialTest : public HubTest {
protected:
    // Elapsed time is not negative, so -1 cannot be mistaken for a measured wait.
    static constexpr double Never = -1;
    // A frame lasts 0.0625 s, so 0.15 lets an answer come two frames late (0.125) but not three
    // (0.1875).
    static constexpr double Margin = 0.15;  ///< Seconds: two frames.

    Engine::LocalAdvertising& Sdk() { return Device().Advertising(); }
    /// The start-up, the SDK's initialisation and the first load take a frame each.
    void StartAndLoad() { Step(3); }

    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Device().RealTime();
        // The limit must exceed the longest wait that a test expects, which is 200 for the
        // automatic show.
        return RunUntil(condition, 400) ? Device().RealTime() - start : Never;
    }
    double SecondsUntilReady(bool isDuringGameplay) {
        return SecondsUntil([&] { return hub->IsInterstitialReady(isDuringGameplay); });
    }
    double SecondsUntilShowing(bool isShowing = true) {
        return SecondsUntil([&] { return hub->IsShowingInterstitial() == isShowing; });
    }
};

TEST_F(InterstitialTest, AShowIsLoggedStepByStepAndFollowedByANewLoad) {
    StartAndLoad();
    TakeLines();
    ASSERT_TRUE(hub->ShowInterstitial()) << "showing does not test the gap";
    // The click is logged but does not end the show, which still runs for its full Duration.
    Sdk().Click();
    EXPECT_NEAR(SecondsUntilShowing(false), Sdk().Duration, Margin);
    // One more frame, so that the answer to the follow-up load is logged as well.
    Step();
    EXPECT_THAT(Lines,
                ElementsAre("[SERVICE] Shows interstitial, available:True, unit:inter",
                            "[VexaAds] show next interstitial:inter", "[SERVICE] Showing the interstitial, timer:60",
                            "[VexaAds] OnVexaAdsShowStart(): placementId:inter",
                            "[VexaAds] OnVexaAdsShowClick(): placementId:inter",
                            "[VexaAds] OnVexaAdsDidFinish(): placementId:inter, res:Completed",
                            "[SERVICE] Interstitial just happened, displayed:True",
                            "[VexaAds] next interstitial was loaded:inter", "[VexaAds] load next interstitial:inter",
                            "[VexaAds] OnVexaAdsReady(): placementId:inter"));
}

TEST_F(InterstitialTest, TheFirstGapIsItsOwnAndSkippedOrFailedShowsRestartTheUsualOne) {
    hub->InterstitialAdTimeMinBetweenAdsFirst = 20;
    EXPECT_NEAR(SecondsUntilReady(false), 20, Margin);

    hub->ShowInterstitial();
    Sdk().Close();
    Step();
    // Closing early still starts the usual gap of 50 s; the first gap of 20 s is not used again.
    EXPECT_NEAR(SecondsUntilReady(false), 50, Margin);

    Sdk().ShowOutcome = Outcome::Fail;
    hub->ShowInterstitial();
    Step();
    EXPECT_FALSE(hub->IsShowingInterstitial());
    EXPECT_NEAR(SecondsUntilReady(false), 50, Margin);
    EXPECT_THAT(Lines, Contains("[SERVICE] Interstitial just happened, displayed:False").Times(2));
}

TEST_F(InterstitialTest, GapsGoByTheWallClockAndMustBeExceeded) {
    StartAndLoad();
    hub->SetInterstitialAdHappened(true);
    // Exactly 50 s is not enough, and a millisecond more is. No frame runs in between, so
    // readiness has to come from the clock and not from a count of frames.
    Device().AdvanceClocks(50);
    EXPECT_FALSE(hub->IsInterstitialReady(false));
    Device().AdvanceClocks(0.001);
    EXPECT_TRUE(hub->IsInterstitialReady(false));

    hub->SetInterstitialAdHappened(true);
    hub->InterstitialAdTimeMinBetweenAds = 0;
    // No time has passed since the show, so a gap of 0 has to count as no gap.
    EXPECT_TRUE(hub->IsInterstitialReady(false));
}

TEST_F(InterstitialTest, OneShowsByItselfWhenOverdueButNeverUnderThePlayersFinger) {
    EXPECT_NEAR(SecondsUntilShowing(), 200, Margin);
    EXPECT_THAT(Lines, Contains("[SERVICE] Auto showing an interstitial...").Times(1));
    // Called for the wait alone: the next measurement has to start after this show has ended.
    SecondsUntilShowing(false);

    // Makes a show due at once, so that it comes after about 10 s and not after another 200.
    hub->SetInstertitialAdTimingReadyToShow();
    EXPECT_NEAR(SecondsUntilShowing(), 10, Margin);
    SecondsUntilShowing(false);

    Device().Input().Press({1, 1});
    // The pointer stays down for the whole limit, twice the 200 s after which a show would be due.
    EXPECT_EQ(SecondsUntilShowing(), Never);
    EXPECT_TRUE(hub->IsInterstitialReady(false)) << "the pointer matters only during play";
    Device().Input().Release();
    EXPECT_NEAR(SecondsUntilShowing(), 3, Margin);
}

TEST_F(InterstitialTest, EitherSettingSwitchesTheAutomaticShowOff) {
    hub->InterstitialAdAutoTimeMin = -1;
    EXPECT_EQ(SecondsUntilShowing(), Never);
    // The minimum time leaves its negative value, so that this half depends on the check time.
    hub->InterstitialAdAutoTimeMin = 0;
    hub->InterstitialAdAutoCheckTime = 0;
    EXPECT_EQ(SecondsUntilShowing(), Never);
}

TEST_F(InterstitialTest, OnlyAFullyWatchedRewardedAdHoldsInterstitialsBack) {
    StartAndLoad();
    hub->RuvoShowRewardedOnDone(false);
    EXPECT_TRUE(hub->IsInterstitialReady(true));
    hub->RuvoShowRewardedOnDone(true);
    // A later ad that was broken off must not wipe out the one watched to its end.
    hub->RuvoShowRewardedOnDone(false);
    EXPECT_TRUE(hub->IsRewardedDisplayedFull());
    EXPECT_NEAR(SecondsUntilReady(true), 45, Margin);
}

TEST_F(InterstitialTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    // Set before the first frames, because the first load is already asked for within them.
    Sdk().LoadOutcome = Outcome::Fail;
    StartAndLoad();
    EXPECT_THAT(Lines.back(), EndsWith("error:NoFill - No advertisement was loaded, attempt delay:2"));
    // The delay doubles from 2 s and stops growing at 64, hence the second 64.
    for (const double delay : {2, 4, 8, 16, 32, 64, 64}) {
        const int attempt = hub->RetryAttempt();
        EXPECT_NEAR(SecondsUntil([&] { return hub->RetryAttempt() > attempt; }), delay, Margin);
        EXPECT_FALSE(hub->ShowInterstitial());
    }

    Sdk().LoadOutcome = Outcome::Succeed;
    // Success does not cut the current delay short: the load that works is the next retry, 64 s
    // away.
    EXPECT_NEAR(SecondsUntilReady(false), 64, Margin);
    EXPECT_EQ(hub->RetryAttempt(), 0);
}

TEST_F(InterstitialTest, AShowThatNeverReportsBackEndsWithTheSafetyTime) {
    Sdk().ShowOutcome = Outcome::StaySilent;
    StartAndLoad();
    ASSERT_TRUE(hub->ShowInterstitial());
    // With no answer from the SDK the hub ends the show itself, after the 60 s that it logs as the
    // timer.
    EXPECT_NEAR(SecondsUntilShowing(false), 60, Margin);
}

TEST_F(InterstitialTest, NoneIsEverReadyWithoutAWorkingSdk) {
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[&] { Sdk().IsPlatformSupported = false; }, "[VexaAds] It is not available!  imported:False, on:False"},
        {[&] { Sdk().InitializeOutcome = Outcome::Fail; },
         "[VexaAds] OnInitializationFailed(): Vexa Ads initialization failed:Internal, msg:Advertising could not "
         "start"},
        {[&] { Sdk().InitializeOutcome = Outcome::StaySilent; }, "[VexaAds] It is STARTED!"},
        {[&] { Sdk().LoadOutcome = Outcome::StaySilent; }, "[VexaAds] load next interstitial:inter"},
        {[&] { hub->VexaAdsAndroidGameId.clear(); }, "[VexaAds] It is STARTED!"},
        {[&] { hub->AndroidInterstitialAdUnitId.clear(); }, "[VexaAds] init interstitials:"},
    };
    for (const auto& [cause, line] : faults) {
        SCOPED_TRACE(line);
        Restart();
        CreateHub();
        // The hub starts at the first frame, so the fault has to be in place before one runs. The
        // lambdas look up hub and Sdk() when called and so reach the hub just created.
        cause();
        EXPECT_EQ(SecondsUntilReady(false), Never);
        EXPECT_FALSE(hub->ShowInterstitial());
        EXPECT_FALSE(hub->IsShowingInterstitial());
        // Takes the lines away, since two faults expect the same text and each must find it once
        // in its own run.
        EXPECT_THAT(TakeLines(), Contains(line).Times(1));
    }
}

TEST_F(InterstitialTest, AHubMayBeDestroyedWithAnswersOutstanding) {
    StartAndLoad();
    hub->ShowInterstitial();
    Scene().Destroy(*hub);
    // Completes the destruction; lines logged up to here are dropped, so that the ten seconds
    // after it must be silent.
    Step();
    TakeLines();
    RunFor(10);
    EXPECT_THAT(Lines, testing::IsEmpty());
}

}  // namespace
}  // namespace Corvand::Common
