#pragma once

#include "engine/Sdk/AnalyticsService.h"
#include "framework/Common/SDKService.h"
#include "tests/Support/SceneTest.h"

namespace Corvand::Common {

/// A service hub with both SDKs set up, which starts at the first frame.
class HubTest : public Testing::SceneTest {
protected:
    HubTest() { CreateHub(); }

    void CreateHub() {
        FrameSeconds = 1.0f / 16;  // Exact in binary, so that the timers and the clock agree to the frame.
        Create<Engine::AnalyticsService>("Analytics");
        hub = &Create<SDKService>("Hub");
        hub->UserIDPrefix = "p";
        hub->UserIDPrefsName = "User";
        hub->VexaAdsAndroidGameId = "game";
        hub->AndroidInterstitialAdUnitId = "inter";
        hub->AndroidRewardedAdUnitId = "reward";
        hub->AndroidBannerAdUnitId = "banner";
    }

    /// The lines logged since the last call.
    std::vector<std::string> TakeLines() { return std::exchange(Lines, {}); }

    Engine::Handle<SDKService> hub;
};

}  // namespace Corvand::Common
