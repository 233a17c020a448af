/*
 * Drives the advertising of a windowless device frame by frame and compares the answers its
 * listener receives. Requests are made between frames and answered during BeginFrame, so the tests
 * alternate between the two. StartShow goes through initialise, load and show in that order and
 * leaves an ad running to be clicked, closed or outlasted.
 */
#include <gmock/gmock.h>

#include "engine/Core/EnumNames.h"
#include "engine/Device/WindowlessDevice.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder final : AdvertisingListener {
    // Holds views, not copies, so each text has to outlive the list, as string literals do.
    std::vector<std::string_view> Answers;

    void OnInitializationComplete() override { Answers.push_back("Initialized"); }
    void OnInitializationFailed(AdError error, const std::string&) override { Answers.push_back(EnumName(error)); }
    void OnAdLoaded(const std::string&) override { Answers.push_back("Loaded"); }
    void OnAdLoadFailed(const std::string&, AdError error, const std::string&) override {
        Answers.push_back(EnumName(error));
    }
    void OnAdShowStarted(const std::string&) override { Answers.push_back("Started"); }
    void OnAdClicked(const std::string&) override { Answers.push_back("Clicked"); }
    void OnAdShowComplete(const std::string&, AdCompletion how) override { Answers.push_back(EnumName(how)); }
    void OnAdShowFailed(const std::string&, AdError error, const std::string&) override {
        Answers.push_back(EnumName(error));
    }
};

class LocalAdvertisingTest : public testing::Test {
protected:
    // The exchange leaves the list empty, so each call returns the answers of one frame, and the
    // check before it catches any that came outside BeginFrame.
    std::vector<std::string_view> AnswersOfFrame(float seconds = 0.02f) {
        EXPECT_THAT(listener->Answers, IsEmpty()) << "an answer came from inside a request";
        device.BeginFrame(seconds);
        return std::exchange(listener->Answers, {});
    }

    void StartShow() {
        ads.Initialize("game", false, listener);
        // Asking twice must still bring a single answer.
        ads.Initialize("game", false, listener);
        EXPECT_THAT(AnswersOfFrame(), ElementsAre("Initialized"));
        ads.Load("unit", listener);
        EXPECT_THAT(AnswersOfFrame(), ElementsAre("Loaded"));
        ads.Show("unit", listener);
        EXPECT_THAT(AnswersOfFrame(), ElementsAre("Started"));
    }

    WindowlessDevice device;
    // Refers into device, which therefore has to be declared first.
    LocalAdvertising& ads = device.Advertising();
    std::shared_ptr<Recorder> listener = std::make_shared<Recorder>();
};

TEST_F(LocalAdvertisingTest, AShowRunsItsTimeAndUsesUpTheLoad) {
    ads.Show("unit", listener);
    EXPECT_THAT(AnswersOfFrame(), ElementsAre("NotInitialized"));
    StartShow();
    ads.Click();
    ads.Show("unit", listener);
    // Answers keep the order of the requests. This frame and the next add up to Duration, and the
    // second one completes the show.
    EXPECT_THAT(AnswersOfFrame(ads.Duration - 1), ElementsAre("Clicked", "AlreadyShowing"));
    EXPECT_THAT(AnswersOfFrame(1), ElementsAre("Completed"));
    ads.Show("unit", listener);
    EXPECT_THAT(AnswersOfFrame(), ElementsAre("NotLoaded"));
}

TEST_F(LocalAdvertisingTest, NoPressReachesTheGameUntilItIsClosed) {
    StartShow();
    device.Input().Tap({1, 1});
    AnswersOfFrame();
    EXPECT_FALSE(device.Input().Button().WentDown);
    ads.Close();
    EXPECT_THAT(AnswersOfFrame(), ElementsAre("Skipped"));
    // The release of the tap that was held back must not slip through in the frame that ends the
    // ad.
    EXPECT_FALSE(device.Input().Button().WentUp);

    device.Input().Tap({1, 1});
    AnswersOfFrame();
    EXPECT_TRUE(device.Input().Button().WentDown);
}

TEST_F(LocalAdvertisingTest, AListenerMayGoBeforeItsAnswer) {
    StartShow();
    listener.reset();
    // Called directly, because AnswersOfFrame would follow the pointer just reset. The show has to
    // end even with nobody left to tell.
    device.BeginFrame(ads.Duration);
    EXPECT_FALSE(ads.IsShowing());
}

}  // namespace
}  // namespace Engine
