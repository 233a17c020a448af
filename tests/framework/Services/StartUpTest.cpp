/*
 * Runs the sample Services scene as a whole and checks its start-up log, the pacing of its
 * interstitials and the preferences that it saves. Launch starts the device on the fixture's
 * folder, registers the components, loads the scene and runs three frames. A test that calls it
 * again gets a new run which reads what the earlier one saved.
 */
#include "framework/Common/Globals.h"
#include "framework/Common/SDKService.h"
#include "framework/Components.h"
#include "framework/Services/AdvertiserManager.h"
#include "framework/Visuals/Cameras/PureCamera.h"
#include "samples/Behaviours/HubReport.h"
#include "tests/Support/SceneTest.h"
#include "tests/Support/TemporaryFolder.h"

namespace Corvand::Common {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

/// The singleton, its camera and the service hub together, from samples/Services.yaml.
class StartUpTest : public Testing::SceneTest {
protected:
    StartUpTest() { Launch(); }
    /// The device has its last save to make while the folder is still there.
    ~StartUpTest() override { Restart(); }

    void Launch() {
        Restart(folder.Path());
        // The user id ends in random digits. A new seed for each launch keeps a second run from
        // drawing the same id by chance of the seed, so an equal id has to come from the saved
        // preferences.
        Device().Random().Seed(++launches);
        RegisterComponents(Scene().Components());
        // The sample scene's own component has to be registered separately, and before Load.
        Scene().Components().Add<Samples::HubReport>();
        Scene().Load("Services");
        Step(3);
    }

    // Looked up at each call, because Launch replaces the scene and a kept reference would outlive
    // its hub.
    SDKService& Hub() { return ComponentAt<SDKService>("Hub"); }

    Testing::TemporaryFolder folder;
    int launches = 0;
};

TEST_F(StartUpTest, LogsItsStepsInOrder) {
    const char* initAds = "[VexaAds] init ads, game:sample, interstitial:between, rewarded: reward, banner: strip";
    // Lines whose endings may vary are matched by their beginnings, and the random user id by its
    // pattern. The initAds line is expected twice, before and after the id.
    EXPECT_THAT(Lines,
                ElementsAre("Globals: Detected platform:: sys:Desktop, app:Linux, isWeb:False, isMobile:False",
                            StartsWith("Screen:540x960"), StartsWith("Globals: Quality infos: sys:8192"),
                            StartsWith("Globals: SET new quality:High"),
                            "[Adjust] It is not available!  imported:False, on:False, adjust:", "[GA] It is STARTED!",
                            "[Ruvo] It is not available!  imported:False, on:False",
                            "[AppLovin] It is not available!  imported:False, on:False", "[VexaAds] It is STARTED!",
                            initAds, MatchesRegex(R"(\[SDKService\] user id:user[0-9]{6})"),
                            "[Steam] It is not available!", "[GA] It is INITED (manual)!", initAds,
                            "[SERVICE] Loads interstitial service:between", "[SERVICE] Load rewared ads:reward",
                            "[VexaAds] OnInitializationComplete(): Vexa Ads initialization complete.",
                            "[VexaAds] init interstitials:between", "[VexaAds] load next interstitial:between",
                            "[VexaAds] OnVexaAdsReady(): placementId:between"));
    EXPECT_EQ(Globals::Singleton()->PureCamera(), &ComponentAt<Visuals::PureCamera>("Camera"));
    EXPECT_EQ(Device().TargetFrameRate(), 60);
    EXPECT_EQ(Device().VSyncCount(), 0);
}

TEST_F(StartUpTest, PacesInterstitialsOnTheDevicesClock) {
    RunFor(19);
    EXPECT_FALSE(Hub().IsInterstitialReady(false));
    RunFor(2);
    EXPECT_TRUE(Hub().IsInterstitialReady(false));
    // Being ready does not start a show by itself.
    EXPECT_FALSE(Device().Advertising().IsShowing());

    // The clock jumps 200 s and a single frame follows, so the automatic show must go by the
    // clock.
    Device().AdvanceClocks(200);
    Step();
    EXPECT_TRUE(Device().Advertising().IsShowing());
}

TEST_F(StartUpTest, FindsItsPreferencesAgainAfterARestart) {
    // A copy, since the hub that it came from does not survive the next Launch.
    const std::string user = Hub().UserID();
    Hub().LogGameStart();
    Globals::Singleton()->LastUserPrefs()->SetIsConsentForAge(true);

    Launch();
    Hub().LogGameStart();
    EXPECT_EQ(Hub().UserID(), user);
    // The first run logs FirstAppLaunch and AppLaunch:1; the second adds just AppLaunch:2, so the
    // count was saved.
    EXPECT_THAT(folder.Read("analytics.log"), MatchesRegex(".*FirstAppLaunch\n.*AppLaunch:1\n.*AppLaunch:2\n"));
    // Passes the saved consent on to the advertiser, which is where the check reads it.
    Globals::Singleton()->OnRefreshingConsents();
    EXPECT_TRUE(ComponentAt<Services::AdvertiserManager>("Facades").IsConsentForAge());
}

}  // namespace
}  // namespace Corvand::Common
