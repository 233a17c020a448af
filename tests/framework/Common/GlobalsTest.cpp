/*
 * Checks the start-up of the global singleton and the settings it derives from the device. The
 * first access, or the first frame if nothing asked earlier, loads it: it detects the platform,
 * picks a quality and loads what it refers to. Tests therefore set up the device and the fields
 * before that moment. Those that try several devices restart the scene for each case, because the
 * choice is made once.
 */
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Widgets/EventSystem.h"
#include "framework/Common/PlatformGlobals.h"
#include "framework/Services/AdvertiserManager.h"
#include "framework/Services/ReviewManager.h"
#include "framework/Visuals/Cameras/PureCamera.h"
#include "tests/framework/Common/GlobalsFixture.h"
#include "tests/framework/Common/LifecycleTest.h"

namespace {

using namespace Corvand::Common;
using Corvand::Services::AdvertiserManager;
using Corvand::Services::ReviewManager;
using Corvand::Visuals::PureCamera;
using Engine::Platform;
using testing::ElementsAre;
using testing::ThrowsMessage;
using enum Globals::Platforms;
using States = LoadableComponent::LoadingStates;

using Singleton = Testing::GlobalsFixture;

TEST_F(Singleton, TheFirstAccessRunsTheWholeStartUpOnce) {
    EXPECT_EQ(Globals::Singleton(), nullptr);
    EXPECT_THROW(Globals::IsMobile(), Engine::Error);

    Device().SetScreenSize({576, 768});
    Globals& globals = AddGlobals("{}", "[{ QualityName: Medium, ScreenWidth: 500 }]");
    // Assigned before the first access, so that the start-up loads it as well.
    globals.Advertiser = &Create<AdvertiserManager>();
    auto& camera = Create<Engine::Camera>().GetObject().AddComponent<PureCamera>();
    Globals* seenFromInside = nullptr;
    // Runs in the middle of the start-up. Asking for the singleton there must return the same
    // instance instead of starting again, while data that is not ready yet throws.
    Create<Testing::Probe>("", &camera.GetTransform()).WhileLoading = [&] {
        seenFromInside = Globals::Singleton();
        EXPECT_THROW(seenFromInside->LastUserPrefs(), Engine::Error);
    };

    EXPECT_EQ(Globals::Singleton(), &globals);
    EXPECT_EQ(seenFromInside, &globals);
    EXPECT_EQ(globals.LoadMainCamera<PureCamera>(), &camera);
    EXPECT_EQ(camera.LoadingState(), States::Ready);
    EXPECT_EQ(globals.Advertiser->LoadingState(), States::Ready);
    EXPECT_EQ(Device().TargetFrameRate(), 60);
    EXPECT_EQ(Device().VSyncCount(), 0);

    Step();
    // The list is exact, so a second start-up would show as extra lines. The 10 inches are the
    // diagonal, √(576² + 768²) = 960 pixels, at 96 per inch.
    EXPECT_THAT(
        Lines,
        ElementsAre("Globals: Detected platform:: sys:Desktop, app:Linux, isWeb:False, isMobile:False",
                    "Screen:576x768, inch:10, safe:(x:0.00, y:0.00, width:576.00, height:768.00)",
                    testing::StartsWith("Globals: Quality infos: sys:8192, vid:2048, res:576x768, quality sets:Low,"),
                    "Globals: SET new quality:Medium, limits sys:-1, vid:-1, res:500x-1"));
}

TEST_F(Singleton, DetectsThePlatform) {
    // The diagonal of 1080 × 1920 is 2202.9 pixels: 5.5 inches at a density of 400, a phone, and
    // 7.3 at 300, a tablet. An unknown density of 0 counts as 96, which gives 22.9 inches. A
    // forced platform overrides both the system and the size.
    const std::tuple<Platform, float, Globals::Platforms, Globals::Platforms> cases[] = {
        {Platform::Android, 400, NotSelected, Phone}, {Platform::IOS, 300, NotSelected, Tablet},
        {Platform::Android, 0, NotSelected, Tablet},  {Platform::Windows, 400, NotSelected, Desktop},
        {Platform::Web, 400, NotSelected, Browser},   {Platform::Linux, 400, Tablet, Tablet},
        {Platform::Web, 300, Phone, Phone},           {Platform::Android, 400, Desktop, Desktop},
    };
    for (const auto& [system, density, forced, expected] : cases) {
        Restart();
        Device().SetPlatform(system);
        Device().SetScreenSize({1080, 1920});
        Device().SetScreenDensity(density);
        // Set before the first access below, which is when the platform is detected.
        AddGlobals().xUsePlatform = forced;

        EXPECT_EQ(Globals::Platform(), expected);
        EXPECT_EQ(Globals::IsMobile(), expected == Phone || expected == Tablet);
        EXPECT_EQ(Globals::PlatformGlobals()->Platform, expected);
        EXPECT_NEAR(Globals::DisplaySizeInch(), 2202.9f / (density > 0 ? density : 96), 0.01f);
        EXPECT_EQ(Globals::IsDisplayMiniOrSmaller(), density == 400);
    }
}

TEST_F(Singleton, MissingPlatformSettingsFailTheStartUp) {
    Globals& globals = AddGlobals();
    // An inactive settings object counts as missing.
    ObjectAt("Globals/Desktop").SetActive(false);
    EXPECT_THAT(&Globals::Singleton,
                ThrowsMessage<Engine::Error>("There is no platform dependent globals for this platform:Desktop"));
    // The failed start-up does not reach Ready.
    EXPECT_EQ(globals.LoadingState(), States::Processing);
}

TEST_F(Singleton, ChoosesTheLastFittingQualityOfTheHighestOrder) {
    const char* byMemory =
        "[{ QualityName: Low, QualityOnTexture: Quarter }, { Order: 2, QualityName: Medium, SystemMemoryMinimum: 3000 "
        "}]";
    const struct {
        const char* Qualities;
        int Memory;
        const char* Name;
        int Level;
        int Divider;
    } cases[] = {
        {byMemory, 2048, "Low", 0, 4},
        {byMemory, 3000, "Medium", 1, 1},
        {byMemory, -1, "Medium", 1, 1},
        {"[{ QualityName: Low }, { QualityName: MEDIUM, QualityOnTexture: Half }]", 1, "MEDIUM", 1, 2},
        {"[{ QualityName: Low }, { Order: 0, QualityName: High }, { Order: 9, QualityName: Epic }]", 1, "Low", 0, 1},
        {"[{ QualityName: Low, ScreenHeight: 961 }, { QualityName: Low, VideoMemoryMinimum: 65 }]", 1, "Default",
         Engine::DefaultQualityLevel, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Qualities);
        Restart();
        // Turkish lower-cases "I" to a dotless letter, so matching "MEDIUM" by the device's
        // culture would fail.
        Device().SetCulture(Engine::Culture("tr-TR"));
        Device().SetMemory({.SystemMegabytes = c.Memory, .GraphicsMegabytes = 64});
        AddGlobals("{}", c.Qualities);
        EXPECT_EQ(Globals::PlatformQuality().QualityName, c.Name);
        EXPECT_EQ(Engine::RenderSystem::Current().QualityIndex(), c.Level);
        EXPECT_EQ(Globals::PlatformQualityTextureDivider(), c.Divider);
    }
}

TEST_F(Singleton, TheDragThresholdGrowsWithTheScreen) {
    // 96 is a twentieth of 1920, but a twentieth of 320 would be 16, so the threshold does not
    // shrink in proportion on small screens.
    for (const auto& [height, expected] : {std::pair{1920, 96}, std::pair{320, 20}}) {
        Restart();
        Device().SetScreenSize({100, height});
        auto& events = Create<Engine::EventSystem>();
        AddGlobals().InterfaceEvents = &events;
        Step();
        EXPECT_EQ(events.DragThreshold, expected);
    }
}

TEST_F(Singleton, SurvivesASceneChangeOnlyAsARoot) {
    Scene().Assets().AddFile("Empty.yaml", "children: []");
    const Engine::Handle root = &AddGlobals();
    Step();
    Scene().Load("Empty");
    EXPECT_TRUE(root);

    Restart();
    Scene().Assets().AddFile("Empty.yaml", "children: []");
    // Below a parent the object cannot be kept across scenes. The start-up still succeeds with a
    // warning, and the singleton goes with its scene.
    AddGlobals().GetTransform().SetParent(&Scene().CreateObject("Parent").GetTransform());
    EXPECT_EQ(Globals::Singleton()->LoadingState(), States::Ready);
    EXPECT_THAT(Warnings, ElementsAre("Can't set dont destroy on PersistenceGlobals!"));
    Scene().Load("Empty");
    EXPECT_EQ(Globals::Singleton(), nullptr);
}

TEST_F(Singleton, DebugModeIsRememberedUntilCheckedAgain) {
    Globals& globals = AddGlobals();
    EXPECT_FALSE(globals.IsDebug());
    globals.Advertiser = &Create<AdvertiserManager>();
    globals.Advertiser->xIsTestMode = true;
    // The earlier answer is kept, so the new test mode does not show until CheckDebug.
    EXPECT_FALSE(globals.IsDebug());
    globals.CheckDebug();
    EXPECT_TRUE(globals.IsDebug());
}

TEST_F(Singleton, CountsTheRatingDialogsEvents) {
    Globals& globals = AddGlobals();
    auto& review = Create<ReviewManager>();
    review.Listener = &globals;
    review.OnDisplayAlert();
    review.OnRate();
    // Showing the dialog and rating count one each.
    EXPECT_EQ(globals.ReviewRequestCounter(), 2);
    EXPECT_EQ(globals.ReviewLastResult(), ReviewManager::Results::Rated);
    EXPECT_THAT([&] { globals.SetReviewRequestCounter(1); }, ThrowsMessage<Engine::Error>("It could be cleared only!"));
    globals.SetReviewRequestCounter(0);
    EXPECT_EQ(globals.ReviewRequestCounter(), 0);
}

TEST_F(Singleton, FloatTextsFollowTheCulture) {
    const Globals& globals = AddGlobals();
    // The number of decimals is limited to the range from 0 to 6, so 9 gives six and -2 gives
    // none.
    EXPECT_EQ(globals.GetFloatText(1.5f, 9), "1.500000");
    EXPECT_EQ(globals.GetFloatText(1.25f, -2), "1");
    Device().SetCulture(Engine::Culture("de-DE"));
    // German uses a decimal comma, and no thousands separator is added.
    EXPECT_EQ(globals.GetFloatText(1234.5f, 1), "1234,5");
}

}  // namespace
