/*
 * Checks the advertiser and review facades as parts of a loaded scene, with no advertising
 * provider enabled. The fixture registers the components, loads a scene with the Globals singleton
 * and both facades, keeps handles to the three and then empties the log. The tests call the
 * facades directly and judge them by what their listeners receive and by the lines that they log.
 */
#include "framework/Common/Globals.h"
#include "framework/Common/Toolkit/Time.h"
#include "framework/Components.h"
#include "framework/Services/AdvertiserManager.h"
#include "framework/Services/ReviewManager.h"
#include "tests/Support/SceneTest.h"

namespace Corvand::Services {
namespace {

using Common::Globals;
using testing::ElementsAre;
using testing::IsEmpty;

struct AdvertiserRecorder : Engine::Component, AdvertiserListener {
    std::vector<AdvertiserManager::ShowResults> Results;

    void OnAdvertisingEvent(AdvertiserManager::ShowResults showResult) override { Results.push_back(showResult); }
};

class FacadesTest : public Testing::SceneTest {
protected:
    FacadesTest() {
        RegisterComponents(Scene().Components());
        LoadText(R"(
children:
  - { name: Globals, tag: Globals, Globals: { xIsConsole: true }, children: [{ PlatformGlobals: {} }] }
  - { name: Facades, AdvertiserManager: { IsConsoleLog: true }, ReviewManager: {} }
)");
        globals = Globals::Singleton();
        advertiser = &ComponentAt<AdvertiserManager>("Facades");
        review = &ComponentAt<ReviewManager>("Facades");
        // Lines is compared as a whole further down, so whatever the loading logged must go first.
        Lines.clear();
    }

    Engine::Handle<Globals> globals;
    Engine::Handle<AdvertiserManager> advertiser;
    Engine::Handle<ReviewManager> review;
};

TEST_F(FacadesTest, EachShowTellsALivingListenerNotReady) {
    auto& listener = Create<AdvertiserRecorder>();
    advertiser->Listener = &listener;
    // PrepareAd reports nothing to the listener: three calls are made here and two results are
    // expected.
    advertiser->PrepareAd();
    advertiser->ShowAd();
    advertiser->ShowAd("menu");
    EXPECT_THAT(listener.Results,
                testing::AllOf(testing::SizeIs(2), testing::Each(AdvertiserManager::ShowResults::NotReady)));

    Scene().Destroy(listener);
    Step();
    // The handle reads as empty once the listener is gone, so the ShowAd that follows runs without
    // one.
    EXPECT_FALSE(advertiser->Listener);
    advertiser->ShowAd();
    EXPECT_THAT(Lines, IsEmpty()) << "requests are logged only while a provider is enabled";
}

TEST_F(FacadesTest, AttemptsToEnableComeEverMoreSlowly) {
    // A sixteenth is exact in binary and the gaps below are multiples of it (50.625 s is 810
    // frames), so they can be compared with EXPECT_EQ.
    FrameSeconds = 1.0f / 16;
    advertiser->LoadComponent();
    EXPECT_EQ(advertiser->LastAdvertTime(), Common::Toolkit::CurrentDateTime());
    // Each wait is 1.5 times the one before, as in 15 * 1.5 = 22.5. The limit of 60 must stay
    // above the longest gap.
    for (const double gap : {10.0, 15.0, 22.5, 33.75, 50.625}) {
        const double last = advertiser->LastAdvertTime();
        ASSERT_TRUE(RunUntil([&] { return advertiser->LastAdvertTime() != last; }, 60));
        EXPECT_EQ(advertiser->LastAdvertTime() - last, gap);
    }
}

TEST_F(FacadesTest, RatingRequestsAreLoggedOnlyWhenLoadedReviewingAndAskedFor) {
    // No frame has run yet, so the component has not loaded.
    review->ShowRating(true);
    Step();
    // Silent while xIOSNative_CurrentDays has its initial value; the same call logs once the field
    // is 1.
    review->ShowTimedRatingByIOSNativeRating();
    review->IsReviewing = false;
    review->ShowRating(true);
    review->IsReviewing = true;
    globals->xIsConsole = false;
    review->ShowRating(true);
    EXPECT_THAT(Lines, IsEmpty());

    globals->xIsConsole = true;
    review->xIOSNative_CurrentDays = 1;
    review->ShowRating(true);
    review->GoRating(false);
    review->UserDidSignificantEvent(true);
    review->ShowTimedRatingByIOSNativeRating();
    EXPECT_THAT(Lines, ElementsAre("ReviewManager: ShowRating:True", "ReviewManager: GoRating:False",
                                   "ReviewManager: UserDidSignificantEvent:True",
                                   "ReviewManager: ShowTimedRatingByIOSNativeRating: It is supported."));
}

TEST_F(FacadesTest, TheRatingDialogsResultsReachTheSingleton) {
    using Results = ReviewManager::Results;
    review->OnRate();
    EXPECT_EQ(globals->ReviewRequestCounter(), 0) << "nobody listens yet";

    review->Listener = globals.Get();
    const std::tuple<void (ReviewManager::*)(), Results, const char*> entries[] = {
        {&ReviewManager::OnRate, Results::Rated, "ReviewManager: OnRate"},
        {&ReviewManager::OnDisplayAlert, Results::Nothing, "ReviewManager: OnDisplayAlert"},
        {&ReviewManager::OnDeclineToRate, Results::DeclineToRate, "ReviewManager: OnDeclineToRate"},
        {&ReviewManager::OnRemindLater, Results::RemindLater, "ReviewManager: OnRemindLater"}};
    for (const auto& [entry, result, line] : entries) {
        std::invoke(entry, *review);
        EXPECT_EQ(globals->ReviewLastResult(), result);
        EXPECT_EQ(Lines.back(), line);
    }
    // Four, not five: the OnRate made before the listener was set is not counted, while
    // OnDisplayAlert is, although its result is Nothing.
    EXPECT_EQ(globals->ReviewRequestCounter(), 4);
}

}  // namespace
}  // namespace Corvand::Services
