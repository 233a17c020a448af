/*
 * Starts the application on the first access to its singleton and then answers for platform,
 * quality, preferences and rating. Singleton finds the tagged object and loads it;
 * OnComponentIsLoading then runs the steps in a fixed order, since later ones read what earlier
 * ones stored. The platform picks a PlatformGlobals, whose list of candidates yields the quality
 * level. One UserPrefs object serves all users and is pointed anew by each lookup, so a lookup
 * changes what earlier callers hold. The advertiser, the rating facade and the event system are
 * optional and are tested before use.
 */
#include "framework/Common/Globals.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Quality.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Scene/Scene.h"
#include "engine/Widgets/EventSystem.h"
#include "framework/Common/PlatformGlobals.h"
#include "framework/Services/AdvertiserManager.h"
#include "framework/Services/FBManager.h"
#include "framework/Services/ReviewManager.h"
#include "framework/Visuals/Cameras/PureCamera.h"

namespace Corvand::Common {

using Engine::Device;
using Engine::EnumName;
namespace Log = Engine::Log;

namespace {

constexpr std::string_view GlobalsTag = "Globals";
// Used when the device reports no density: 1920x1080 then counts as about 22.9 inches, which makes
// a mobile device a tablet at the default limit.
constexpr float DensityWhenUnknown = 96;

struct SharedState {
    Engine::Handle<Globals> Singleton;
    int RandomSeedOffsetByDeviceID = 0;
};

SharedState& Shared() {
    return Engine::Scene::Current().Shared<SharedState>();
}

/// What the device does not know about itself is negative, and excludes nothing.
bool Fits(const PlatformGlobalsQuality& quality, const Engine::MemoryFigures& memory, const Engine::Vec2i& screen) {
    const auto reaches = [](int actual, int minimum) { return actual < 0 || actual >= minimum; };
    return reaches(memory.SystemMegabytes, quality.SystemMemoryMinimum) &&
           reaches(memory.GraphicsMegabytes, quality.VideoMemoryMinimum) && reaches(screen.x, quality.ScreenWidth) &&
           reaches(screen.y, quality.ScreenHeight);
}

std::optional<int> FindQualityLevel(std::string_view name) {
    // Not the device's culture: in a Turkish one "HIGH" would not find "High".
    const Engine::Culture invariant;
    for (int index = 0; index < std::ssize(Engine::QualityLevels); ++index) {
        if (invariant.ToLower(Engine::QualityLevels[index].Name) == invariant.ToLower(name)) return index;
    }
    return std::nullopt;
}

std::string QualityLevelNames() {
    std::string names;
    for (const auto& level : Engine::QualityLevels) names.append(names.empty() ? "" : ",").append(level.Name);
    return names;
}

}  // namespace

void Globals::Describe(Engine::Fields<Globals>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("IsBeta", &Globals::IsBeta);
    fields.Add("xUsePlatform", &Globals::xUsePlatform);
    fields.Add("xNoFrameRates", &Globals::xNoFrameRates);
    fields.Add("xIsConsole", &Globals::xIsConsole);
    fields.Add("DisplaySizeLimitForTablet", &Globals::DisplaySizeLimitForTablet);
    fields.Add("LanguageKeyPrefix", &Globals::LanguageKeyPrefix);
    fields.Add("PrefsPrefix", &Globals::PrefsPrefix);
    fields.Add("Advertiser", &Globals::Advertiser);
    fields.Add("FBManager", &Globals::FBManager);
    fields.Add("ReviewManager", &Globals::ReviewManager);
    fields.Add("InterfaceEvents", &Globals::InterfaceEvents);
    fields.Add("EventDragTresholdRatioToScreenY", &Globals::EventDragTresholdRatioToScreenY);
    fields.Add("EventDragTresholdMin", &Globals::EventDragTresholdMin);
    DescribeSettings(fields);
}

Globals* Globals::Singleton() {
    SharedState& shared = Shared();
    if (shared.Singleton) return shared.Singleton;

    const Engine::SceneObject* object = Engine::Scene::Current().FindWithTag(GlobalsTag);
    if (!object) return nullptr;
    Globals* globals = object->GetComponent<Globals>();
    // No tagged object is an ordinary null, but a tagged one without the component is an error,
    // which even callers that test for null do not get past.
    if (!globals) throw Engine::Error("Globals::Singleton: The tagged object has no Globals! " + object->Path());

    globals->LoadComponent();
    // While a template is being baked, or the object is still awaking, the start-up has to wait for a later access.
    if (globals->mIsBuilt) shared.Singleton = globals;
    return globals;
}

Globals& Globals::Required() {
    Globals* globals = Singleton();
    if (!globals) throw Engine::Error("Globals::Singleton: There is no active object with the tag Globals!");
    return *globals;
}

int& Globals::RandomSeedOffsetByDeviceID() {
    return Shared().RandomSeedOffsetByDeviceID;
}

void Globals::OnComponentIsLoading() {
    LoadableComponent::OnComponentIsLoading();
    BuildAll();
    LoadRenderControl();
    StartMaxPerformance();
    // The preferences come before the advertiser, because LastUserPrefs, on which
    // OnRefreshingConsents relies, throws until both objects exist.
    LoadPrefs();
    LoadOsprel();
    if (Advertiser) Advertiser->LoadComponent();
}

void Globals::BuildAll() {
    // The flag is raised before the work, so a call that comes back here during the start-up
    // returns at once instead of starting again.
    if (std::exchange(mIsBuilt, true)) return;
    LoadPureCamera();
    mIsReleaseBuild = true;
    mIsEditor = false;
    mIsBuild = true;
    // This step and the next two depend on each other: the platform selects the PlatformGlobals,
    // and its Qualities are what ChooseQuality goes through.
    DetectPlatform();
    LoadPlatformGlobals();
    ChooseQuality();
    SetDragThreshold();
    KeepAcrossScenes();
}

Engine::Camera* Globals::MainCamera() {
    return Engine::Camera::Main();
}

Visuals::PureCamera* Globals::PureCamera() const {
    return mPureCamera;
}

Engine::Vec3 Globals::WorldToScreenPoint(const Engine::Vec3& worldPos) const {
    if (mPureCamera) return mPureCamera->WorldToScreenPoint(worldPos);
    const Engine::Camera* camera = MainCamera();
    return camera ? camera->WorldToScreenPoint(worldPos) : Engine::Vec3();
}

Engine::Component* Globals::LoadPureCamera() {
    if (!mPureCamera) {
        // A camera that is not found is looked for again on the next call, so an early miss is not
        // final.
        mPureCamera = ObjectRef(MainCamera()).GetComponent<Visuals::PureCamera>();
        if (mPureCamera) mPureCamera->LoadAllComponents();
    }
    return mPureCamera.Get();
}

void Globals::DetectPlatform() {
    const Device& device = Device::Current();
    const float density = device.ScreenDensity() > 0 ? device.ScreenDensity() : DensityWhenUnknown;
    // The diagonal in pixels over the density: 1080x1920 at 400 gives 5.5 inches, below the
    // default limit of 6 and so a phone on a mobile device; 1600x2560 at 320 gives 9.4, a tablet.
    mDisplaySizeInch = glm::length(Engine::Vec2(device.ScreenSize()) / density);

    // The override wins, then the web, and only then the kind of device, so a browser on a phone
    // is Browser and not Phone.
    if (xUsePlatform != Platforms::NotSelected) {
        mPlatform = xUsePlatform;
    } else if (device.Platform() == Engine::Platform::Web) {
        mPlatform = Platforms::Browser;
    } else if (!device.IsMobile()) {
        mPlatform = Platforms::Desktop;
    } else {
        mPlatform = mDisplaySizeInch >= DisplaySizeLimitForTablet ? Platforms::Tablet : Platforms::Phone;
    }
    // Derived from mPlatform and not from the device, so xUsePlatform changes them too.
    mIsBrowser = mPlatform == Platforms::Browser;
    mIsDesktop = mPlatform == Platforms::Desktop;

    Log::Info(fmt::format("Globals: Detected platform:: sys:{}, app:{}, isWeb:{}, isMobile:{}", EnumName(mPlatform),
                          EnumName(device.Platform()), Log::BoolText(mIsBrowser), Log::BoolText(device.IsMobile())));
    Log::Info(fmt::format("Screen:{}x{}, inch:{}, safe:{}", device.ScreenWidth(), device.ScreenHeight(),
                          device.Culture().Format(mDisplaySizeInch), Engine::ToString(device.SafeArea())));
}

void Globals::LoadPlatformGlobals() {
    const auto candidates = GetObject().GetComponentsInTree<Common::PlatformGlobals>();
    const auto found = std::ranges::find(candidates, mPlatform, &Common::PlatformGlobals::Platform);
    // A missing entry stops the start-up, so the tree needs a PlatformGlobals for each platform
    // the application runs on.
    if (found == candidates.end()) {
        throw Engine::Error(
            fmt::format("There is no platform dependent globals for this platform:{}", EnumName(mPlatform)));
    }
    mPlatformGlobals = *found;
    mPlatformGlobals->LoadComponent();
}

void Globals::ChooseQuality() {
    const Engine::MemoryFigures memory = Device::Current().Memory();
    const Engine::Vec2i screen = Device::Current().ScreenSize();
    Log::Info(fmt::format("Globals: Quality infos: sys:{}, vid:{}, res:{}x{}, quality sets:{}", memory.SystemMegabytes,
                          memory.GraphicsMegabytes, screen.x, screen.y, QualityLevelNames()));

    PlatformGlobalsQuality& chosen = mPlatformQuality;
    std::optional<int> chosenLevel;
    for (const PlatformGlobalsQuality& candidate : mPlatformGlobals->Qualities) {
        // The highest Order among the fitting candidates wins, and of equal ones the last: orders
        // 1, 3, 2 leave 3. A chosen candidate with a negative Order outranks nothing, so the next
        // that fits replaces it.
        const bool isOutranked = chosenLevel && chosen.Order >= 0 && candidate.Order < chosen.Order;
        const std::optional<int> level = FindQualityLevel(candidate.QualityName);
        if (isOutranked || !level || !Fits(candidate, memory, screen)) continue;
        chosen = candidate;
        chosenLevel = level;
    }
    // With no fitting candidate the engine keeps its level and mPlatformQuality its initial
    // Default record.
    if (!chosenLevel) return;

    Log::Info(fmt::format("Globals: SET new quality:{}, limits sys:{}, vid:{}, res:{}x{}", chosen.QualityName,
                          chosen.SystemMemoryMinimum, chosen.VideoMemoryMinimum, chosen.ScreenWidth,
                          chosen.ScreenHeight));
    Engine::RenderSystem::Current().SetQualityIndex(*chosenLevel);
}

void Globals::SetDragThreshold() {
    if (!InterfaceEvents || EventDragTresholdRatioToScreenY <= 0) return;
    const float pixels = EventDragTresholdRatioToScreenY * static_cast<float>(Device::Current().ScreenHeight());
    // With the default values a height of 1334 gives 66.7, cut to 66, and a height of 320 gives
    // 16, raised to 20.
    InterfaceEvents->DragThreshold = Engine::TruncateToInt(std::max(pixels, EventDragTresholdMin));
}

void Globals::KeepAcrossScenes() {
    try {
        GetScene().KeepAcrossScenes(GetObject());
    } catch (const Engine::Error&) {
        Log::Warning("Can't set dont destroy on PersistenceGlobals!");
    }
}

PlatformGlobals* Globals::PlatformGlobals() {
    return Required().mPlatformGlobals;
}

const PlatformGlobalsQuality& Globals::PlatformQuality() {
    return Required().mPlatformQuality;
}

int Globals::PlatformQualityTextureDivider() {
    using enum PlatformGlobalsQuality::QualityOnTextures;
    const auto step = PlatformQuality().QualityOnTexture;
    return step == Quarter ? 4 : step == Half ? 2 : 1;
}

bool Globals::IsDebug() {
    // The answer is kept, so a later change to IsBeta or a service's flag shows only after
    // CheckDebug.
    if (!mDebugMode) CheckDebug();
    return *mDebugMode;
}

bool Globals::OnCheckingDebug() {
    // BuildAll marks the build as a release, so after it this test fails and the settings below
    // decide.
    if (!IsEditor() && !IsReleaseBuild()) return true;
    return IsBeta || (Advertiser && Advertiser->xIsTestMode) || (FBManager && FBManager->xLogging) ||
           (ReviewManager && ReviewManager->xIOSNative_CurrentDays > 0);
}

void Globals::SetSystemSleepTimeout() {
    Device::Current().SetSleepTimeout(Engine::SleepTimeout::SystemSetting);
}

void Globals::SetNoSleepTimeout() {
    Device::Current().SetSleepTimeout(Engine::SleepTimeout::Never);
}

void Globals::OnRefreshingConsents() {
    if (!Advertiser) return;
    // Reached only with an advertiser, so without one the call works even before the preferences
    // are loaded.
    const Common::UserPrefs* prefs = LastUserPrefs();
    Advertiser->SetIsConsentForAdvert(prefs->IsConsentForAdvert());
    Advertiser->SetIsConsentForAnalytics(prefs->IsConsentForAnalytics());
    Advertiser->SetIsConsentForAge(prefs->IsConsentForAge());
}

void Globals::LoadPrefs() {
    // A second call destroys the earlier objects, so pointers taken from GlobalsPrefs() or
    // UserPrefs() must not be kept across it.
    mGlobalsPrefs = std::make_unique<Common::GlobalsPrefs>();
    mUserPrefs = std::make_unique<Common::UserPrefs>();
}

void Globals::SavePrefs() {
    Device::Current().Preferences().Save();
}

void Globals::RequirePrefs() const {
    if (!mGlobalsPrefs || !mUserPrefs)
        throw Engine::Error("Globals::RequirePrefs: The preferences are not loaded yet!");
}

UserPrefs* Globals::LastUserPrefs() {
    RequirePrefs();
    // The one shared object is redirected here, so a pointer from GetUserPrefs now reads the last
    // user. The analytics hooks get here too, through ReadAnalyticsConsent; read what you need
    // before calling them.
    mUserPrefs->SetUserName(mGlobalsPrefs->LastUser());
    return mUserPrefs.get();
}

bool Globals::IsUser(std::string_view user) {
    RequirePrefs();
    return std::ranges::count(mGlobalsPrefs->Users(), user) > 0;
}

UserPrefs* Globals::GetUserPrefs(std::string_view user) {
    // For an unknown user the shared object stays pointed at whomever it served before.
    if (!IsUser(user)) return nullptr;
    mUserPrefs->SetUserName(std::string(user));
    return mUserPrefs.get();
}

std::string Globals::GetFloatText(float value, int fractions) const {
    // Fractions outside the range are limited: 9 gives six decimals, -1 none.
    std::string text = Device::Current().Culture().FormatFixed(value, Engine::Clamp(fractions, 0, 6));
    if (const std::size_t point = text.find('.'); point != text.npos) text.replace(point, 1, mLanguageDecimalPoint);
    return text;
}

void Globals::SetReviewRequestCounter(int value) {
    if (value != 0) throw Engine::Error("It could be cleared only!");
    mReviewRequestCounter = 0;
}

void Globals::LoadReview() {
    mReviewRequestCounter = 0;
    mReviewLastResult = ReviewResults::Nothing;
    if (!ReviewManager) return;
    // A listener that is already there is kept, and DestroyReview removes only this object, so
    // neither disturbs another listener.
    if (!ReviewManager->Listener) ReviewManager->Listener = this;
    ReviewManager->Build();
}

void Globals::DestroyReview() {
    if (ReviewManager && ReviewManager->Listener == this) ReviewManager->Listener = nullptr;
    mReviewLastResult = ReviewResults::Nothing;
}

void Globals::UserDidSignificantEventForRating(bool canPromptForRating) {
    if (ReviewManager) ReviewManager->UserDidSignificantEvent(canPromptForRating);
}

void Globals::ShowRating(bool isForced) {
    if (ReviewManager) ReviewManager->ShowRating(isForced);
}

void Globals::GoRating(bool isForced) {
    if (ReviewManager) ReviewManager->GoRating(isForced);
}

void Globals::OnReviewIsDisplaying() {
    // Showing and closing one dialog adds 2 in all, and the old result is cleared on showing so
    // that it is not taken for the new one.
    ++mReviewRequestCounter;
    mReviewLastResult = ReviewResults::Nothing;
}

void Globals::OnReviewIsClosed(ReviewResults result) {
    ++mReviewRequestCounter;
    mReviewLastResult = result;
}

void Globals::LoadOsprel() {
    GAProgressionWorld.clear();
    GAProgressionLevel.clear();
    GAProgressionPhase.clear();
}

std::string Globals::AskAnalytics(std::string defaultValue) {
    // The consent itself is not used, but the call still throws before the preferences exist and
    // points UserPrefs() at the last user.
    ReadAnalyticsConsent();
    return defaultValue;
}

}  // namespace Corvand::Common
