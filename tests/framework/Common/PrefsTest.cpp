/*
 * Settings are written through the globals and their user preferences, then checked both through
 * the getters and as raw keys in the device's store. The tests cover defaults, separate users, the
 * stored form of lists and flags, consent passed on to the advertiser, and values that outlast a
 * restart.
 */
#include "framework/Services/AdvertiserManager.h"
#include "tests/Support/TemporaryFolder.h"
#include "tests/framework/Common/GlobalsFixture.h"

namespace {

using namespace Corvand::Common;
using testing::ElementsAre;
using testing::IsEmpty;

class Prefs : public Testing::GlobalsFixture {
protected:
    Prefs() { AddGlobals("{ PrefsPrefix: App }"); }

    static Globals& App() { return *Globals::Singleton(); }
    Engine::PreferenceStore& Store() { return Device().Preferences(); }
};

TEST_F(Prefs, AFreshInstallHasGivenNoConsent) {
    const UserPrefs& user = *App().LastUserPrefs();
    EXPECT_FALSE(user.IsConsentForAdvert() || user.IsConsentForAnalytics() || user.IsConsentForAge());
    EXPECT_TRUE(user.IsFullscreen() && user.IsTutorials());
    EXPECT_EQ(user.MusicVolume(), 1);
    EXPECT_FALSE(App().GlobalsPrefs()->IsLastUser() || App().GlobalsPrefs()->IsAnyUser());
}

TEST_F(Prefs, EachUserHasKeysOfTheirOwn) {
    App().LastUserPrefs()->SetMusicVolume(0.25f);
    App().GlobalsPrefs()->SetUsers({"Ann", "Bob"});
    App().GetUserPrefs("Ann")->SetMusicVolume(0.5f);
    // A user's key is the prefix, a dash, the user's name and the setting. Users without a name of
    // their own share $Default$.
    EXPECT_EQ(Store().GetFloat("App-$Default$MusicVolume"), 0.25f);
    EXPECT_EQ(Store().GetFloat("App-AnnMusicVolume"), 0.5f);

    // Names are matched with their case, and an unknown user gives null.
    EXPECT_EQ(App().GetUserPrefs("bob"), nullptr);
    EXPECT_EQ(App().UserPrefs()->UserName(), "Ann");
    App().GlobalsPrefs()->SetLastUser("Ann");
    EXPECT_EQ(App().LastUserPrefs()->MusicVolume(), 0.5f);
    App().GlobalsPrefs()->Clear();
    // Clearing forgets the users and the last one, so the default user's stored 0.25 applies
    // again.
    EXPECT_EQ(App().LastUserPrefs()->MusicVolume(), 0.25f);
    EXPECT_FALSE(App().IsUser("Ann"));
}

TEST_F(Prefs, ListsAndFlagsAreEncodedAsTextsAndIntegers) {
    GlobalsPrefs& prefs = *App().GlobalsPrefs();
    prefs.SetStrings("List", {"a", "", "b$c", ""});
    // The separator is $, so one inside an item is stored as a space and does not come back. Empty
    // items survive, even at the end.
    EXPECT_EQ(Store().GetString("AppList"), "a$$b c$");
    EXPECT_THAT(prefs.GetStrings("List"), ElementsAre("a", "", "b c", ""));
    prefs.SetStrings("List", {});
    EXPECT_THAT(prefs.GetStrings("List"), IsEmpty());

    for (const int stored : {5, 0, -1}) {
        Store().SetInt("AppFlag", stored);
        // Only the positive number reads as true. The default of true does not replace a stored 0
        // or -1.
        EXPECT_EQ(prefs.GetBool("Flag", true), stored == 5);
    }
}

TEST_F(Prefs, ConsentsReachTheAdvertiserAndStayWithTheirUser) {
    auto& advertiser = Create<Corvand::Services::AdvertiserManager>();
    App().LastUserPrefs()->SetIsConsentForAge(true);
    // The age consent was given before the advertiser was attached, and must still have reached it
    // after the next consent is set.
    App().Advertiser = &advertiser;
    App().LastUserPrefs()->SetIsConsentForAdvert(true);
    EXPECT_TRUE(advertiser.IsConsentForAge() && advertiser.IsConsentForAdvert());

    App().GlobalsPrefs()->SetUsers({"Ann"});
    UserPrefs& ann = *App().GetUserPrefs("Ann");
    ann.SetIsConsentForAge(true);
    ann.SetIsConsentForAnalytics(true);
    EXPECT_EQ(Store().GetInt("App-AnnIsConsentForAnalytics"), 1);
    // Ann is not the last user, so her consent is stored but not passed on.
    EXPECT_FALSE(advertiser.IsConsentForAnalytics());
}

TEST_F(Prefs, SavedValuesAreThereAfterARestart) {
    const Testing::TemporaryFolder folder;
    Restart(folder.Path());
    AddGlobals();
    App().LastUserPrefs()->SetIsTutorials(false);
    App().SavePrefs();
    EXPECT_FALSE(Store().HasUnsavedChanges());

    // The second restart opens the same folder, so the value can only come from what SavePrefs
    // wrote.
    Restart(folder.Path());
    AddGlobals();
    EXPECT_FALSE(App().LastUserPrefs()->IsTutorials());
}

}  // namespace
