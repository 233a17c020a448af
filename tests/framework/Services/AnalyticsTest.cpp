/*
 * Drives the hub's analytics calls and compares two outputs: the lines logged to the console and
 * the events that reach the device. Events flow only once a step has started the hub and while the
 * Analytics object is active, so most tests step first. Restarts on one folder show what is kept
 * between launches.
 */
#include <climits>

#include "tests/Support/TemporaryFolder.h"
#include "tests/framework/Services/HubTest.h"

namespace Corvand::Common {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class AnalyticsTest : public HubTest {
protected:
    // Refers to the device's own list, which grows as events are sent.
    const std::vector<std::string>& Events() { return Device().Analytics().RecentEvents(); }
};

TEST_F(AnalyticsTest, EachReportIsLoggedAndSent) {
    Step();
    // A culture with a decimal comma: the console line shows 1,5, while the event must keep 1.5.
    Device().SetCulture(Engine::Culture("de-DE"));
    // Drops the lines of the start-up, so that the list below holds just the reports.
    TakeLines();
    hub->LogLevelStart(3);
    hub->LogLevelReady(103, 250);
    hub->LogLevelFailed(12345);
    hub->LogLevelInterrupted(-3);
    hub->LogCustom("plain");
    hub->LogCustom("float", 1.5f);
    hub->LogCustom("int", 7);
    hub->LogShowAd("menu");
    hub->LogAdIsNotReady("menu");

    EXPECT_THAT(Lines, ElementsAre("[SDKService] LogLevelStart( 3 )", "[SDKService] LogLevelReady( 103, 250 )",
                                   "[SDKService] LogLevelFailed( 12345 )", "[SDKService] LogLevelInterrupted( -3 )",
                                   "[SDKService] LogCustom( plain )", "[SDKService] LogCustom( float, value:1,5 )",
                                   "[SDKService] LogCustom( int, value:7 )", "[SDKService] LogShowAd( menu )",
                                   "[SDKService] LogAdIsNotReady( menu )"));
    // Level numbers are padded to four digits: 3 becomes 0003 and -3 becomes -0003, while 12345
    // stays whole.
    EXPECT_THAT(Events(), ElementsAre("progression Start user0003", "progression Complete user0103 250",
                                      "progression Fail user12345", "progression Undefined user-0003", "design plain",
                                      "design float 1.5", "design int 7", "ad Show Interstitial default menu",
                                      "ad FailedShow Interstitial default menu"));
}

TEST_F(AnalyticsTest, WithoutTheConsoleItSendsInSilence) {
    // Turns off the lines alone; the level event is still sent.
    hub->xConsole = false;
    Step(3);
    hub->LogLevelStart(1);
    hub->ShowInterstitial();
    RunFor(10);
    EXPECT_THAT(Lines, IsEmpty());
    EXPECT_THAT(Events(), ElementsAre("progression Start user0001"));
}

TEST_F(AnalyticsTest, NothingIsSentOrCountedBeforeTheStartUpOrWithoutTheAnalyticsComponent) {
    // Called before the first step: the line is logged, but no event follows.
    hub->LogGameStart();
    EXPECT_THAT(TakeLines(), ElementsAre("[SDKService] LogGameStart()"));

    ObjectAt("Analytics").SetActive(false);
    Step();
    hub->LogGameStart();
    hub->LogLevelStart(1);
    // One line for each of the two calls. The launch counter stays unset as well, so a launch that
    // could not be sent is not used up.
    EXPECT_THAT(Lines, Contains("[GA] It is not available!  imported:True, on:False, adjust:").Times(2));
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_FALSE(Device().Preferences().Has("User.FirstAppLaunch"));
}

TEST_F(AnalyticsTest, LaunchesAreCountedAndTheUserIsKeptAcrossRestarts) {
    const Testing::TemporaryFolder folder;
    std::vector<std::string> events;
    std::vector<std::string> users;
    for (int launch = 1; launch <= 3; ++launch) {
        Restart(folder.Path());
        // A different seed for each launch, so an equal identifier must have been stored and not
        // drawn again.
        Device().Random().Seed(launch);
        CreateHub();
        Step();
        hub->LogGameStart();
        // Copied, because the next restart begins with another event list.
        events.insert(events.end(), Events().begin(), Events().end());
        users.push_back(hub->UserID());
    }
    EXPECT_THAT(events,
                ElementsAre("design FirstAppLaunch", "design AppLaunch:1", "design AppLaunch:2", "design AppLaunch:3"));
    EXPECT_THAT(users, ElementsAre(MatchesRegex("p[1-9][0-9]{5}"), users[0], users[0]));
    EXPECT_EQ(Device().Preferences().GetInt("User.FirstAppLaunch"), 3);

    // At the largest int the counter has to stay where it is, as adding one would overflow.
    Device().Preferences().SetInt("User.FirstAppLaunch", INT_MAX);
    hub->LogGameStart();
    EXPECT_EQ(Events().back(), "design AppLaunch:2147483647");
    Restart();  // The device has its last save to make while the folder is still there.
}

TEST_F(AnalyticsTest, AUserIdentifierNeedsAPrefixAndIsStoredOnlyUnderAName) {
    hub->UserIDPrefix.clear();
    Step();
    EXPECT_THAT(Lines, Contains("[SDKService] no user id!").Times(2));
    EXPECT_EQ(hub->UserID(), "");

    // With a prefix but no name to store it under, the identifier is sent, yet the preferences
    // remain unchanged.
    hub->UserIDPrefix = "q";
    hub->UserIDPrefsName.clear();
    hub->SetUserID();
    EXPECT_THAT(Events(), ElementsAre(MatchesRegex("user q[0-9]{6}")));
    EXPECT_FALSE(Device().Preferences().HasUnsavedChanges());
}

TEST_F(AnalyticsTest, OnIOSTheSdkStartsWithTheUsersAnswerWhateverItIs) {
    // Set before the first step, since the start-up depends on the platform.
    Device().SetPlatform(Engine::Platform::IOS);
    Device().Analytics().TrackingAnswer = Engine::TrackingAuthorization::Denied;
    Step();
    // The hub counts as started one step before the SDK does, which waits for the answer to the
    // tracking request. A denial still lets it start.
    EXPECT_TRUE(hub->GAIsInited());
    EXPECT_FALSE(Device().Analytics().IsInitialized());
    Step();
    EXPECT_TRUE(Device().Analytics().IsInitialized());
}

}  // namespace
}  // namespace Corvand::Common
