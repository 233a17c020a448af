#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Common/GlobalsPrefs.h"
#include "framework/Common/LoadableComponent.h"
#include "framework/Common/PlatformGlobalsQuality.h"
#include "framework/Common/RenderControl.h"
#include "framework/Common/ReviewListener.h"
#include "framework/Common/UserPrefs.h"

namespace Engine {
class Camera;
class EventSystem;
}  // namespace Engine

namespace Corvand::Services {
class AdvertiserManager;
class FBManager;
class ReviewManager;
}  // namespace Corvand::Services

namespace Corvand::Visuals {
class LettraSprite;
class PureCamera;
}  // namespace Corvand::Visuals

namespace Corvand::Common {

class PlatformGlobals;

/// The application singleton, on the object tagged "Globals". Loading it starts the application: it loads the framework
/// camera, detects the platform, chooses the quality, sets the frame rate and creates the preference objects. A game
/// derives its own.
class Globals : public LoadableComponent, public RenderControl, public ReviewListener {
public:
    enum class Platforms { Phone, Tablet, Desktop, Browser, NotSelected };
    friend constexpr auto NamesOf(Platforms) {
        return std::array{"Phone", "Tablet", "Desktop", "Browser", "NotSelected"};
    }
    enum class GAErrorLevels { Info, Warning, Error, Critical };

    bool IsBeta = false;                              ///< Counts as debug.
    Platforms xUsePlatform = Platforms::NotSelected;  ///< Overrules the detection.
    bool xNoFrameRates = false;                       ///< Every frame-rate operation does nothing.
    bool xIsConsole = false;                          ///< The rating facade and the texture manager log.
    float DisplaySizeLimitForTablet = 6;              ///< The diagonal in inches from which a device is a tablet.
    std::string LanguageKeyPrefix;
    std::string PrefsPrefix;
    Engine::Handle<Services::AdvertiserManager> Advertiser;
    Engine::Handle<Services::FBManager> FBManager;
    Engine::Handle<Services::ReviewManager> ReviewManager;
    Engine::Handle<Engine::EventSystem> InterfaceEvents;  ///< Receives the drag threshold.
    float EventDragTresholdRatioToScreenY = 0.05f;
    float EventDragTresholdMin = 20;  ///< Pixels.

    Globals() : RenderControl(DebugScope::Everything) {}

    /// The first access runs the whole start-up; one from inside the start-up gets the object half-built. Null when no
    /// active object has the tag.
    static Globals* Singleton();
    /// Added to the seed that random lists derive from the device.
    static int& RandomSeedOffsetByDeviceID();

    // The cameras.

    static Engine::Camera* MainCamera();
    /// Null until LoadMainCamera has found it.
    Visuals::PureCamera* PureCamera() const;
    /// Where the screen shows a world point, in pixels, with its distance in front of the camera: as the framework
    /// camera tells, which knows where a picture that it draws into a texture is shown, else as the main camera does.
    Engine::Vec3 WorldToScreenPoint(const Engine::Vec3& worldPos) const;
    /// The framework camera on the main camera's object, which the first call loads with its active descendants. Null
    /// when there is none or it is no T.
    template <class T>
    T* LoadMainCamera() {
        return dynamic_cast<T*>(LoadPureCamera());
    }

    // The platform. These throw when there is no singleton.

    static bool IsEditor() { return Required().mIsEditor; }
    static bool IsBuild() { return Required().mIsBuild; }
    static bool IsReleaseBuild() { return Required().mIsReleaseBuild; }
    static Platforms Platform() { return Required().mPlatform; }
    static bool IsDesktop() { return Required().mIsDesktop; }
    static bool IsBrowser() { return Required().mIsBrowser; }
    static bool IsMobile() { return !IsDesktop() && !IsBrowser(); }
    static bool IsTablet() { return Platform() == Platforms::Tablet; }
    static bool IsPhone() { return Platform() == Platforms::Phone; }
    static float DisplaySizeInch() { return Required().mDisplaySizeInch; }
    static bool IsDisplayTabletOrBigger() { return DisplaySizeInch() >= Required().DisplaySizeLimitForTablet; }
    static bool IsDisplayMiniOrSmaller() { return !IsDisplayTabletOrBigger(); }
    static Common::PlatformGlobals* PlatformGlobals();
    /// A record named "Default" when no candidate fitted.
    static const PlatformGlobalsQuality& PlatformQuality();
    /// What texture sizes are divided by: 1, 2 or 4.
    static int PlatformQualityTextureDivider();

    /// What OnCheckingDebug answered when it was first asked, or at the last CheckDebug.
    bool IsDebug();
    void CheckDebug() { mDebugMode = OnCheckingDebug(); }
    virtual bool OnCheckingDebug();

    void SetSystemSleepTimeout();
    void SetNoSleepTimeout();

    // Advertising and preferences.

    virtual bool OnCheckingAdvertisingIsEnabled() { return true; }
    /// Copies the last user's consents into the advertising facade.
    virtual void OnRefreshingConsents();

    /// These two are null until the start-up has run LoadPrefs.
    Common::GlobalsPrefs* GlobalsPrefs() const { return mGlobalsPrefs.get(); }
    Common::UserPrefs* UserPrefs() const { return mUserPrefs.get(); }
    void SetGlobalsPrefs(std::unique_ptr<Common::GlobalsPrefs> prefs) { mGlobalsPrefs = std::move(prefs); }
    void SetUserPrefs(std::unique_ptr<Common::UserPrefs> prefs) { mUserPrefs = std::move(prefs); }
    /// UserPrefs(), pointed at the last user. Throws before the preference objects exist.
    virtual Common::UserPrefs* LastUserPrefs();
    virtual bool IsUser(std::string_view user);
    /// UserPrefs(), pointed at that user; null for an unknown one.
    virtual Common::UserPrefs* GetUserPrefs(std::string_view user);
    /// Creates the preference objects. A game overrides it to put its own in their place.
    virtual void LoadPrefs();
    /// Writes the whole store to storage now.
    void SavePrefs();

    // Language. There is only one, and its texts are their keys.

    std::string GetCurrentLanguage() const { return GetCurrentLanguageCode(); }
    std::string GetCurrentLanguageCode() const { return "en"; }
    std::string GetAvailableLanguageCode(std::string_view /*languageCode*/) const { return GetCurrentLanguageCode(); }
    std::vector<std::string> GetAvailableLanguageCodes() const { return {GetCurrentLanguageCode()}; }
    std::vector<std::string> GetAvailableLanguages() const { return {}; }
    bool HasLanguage(std::string_view /*key*/) const { return true; }
    std::string GetLanguageValue(std::string_view key, bool /*isWarning*/ = false) const {
        return LanguageKeyPrefix + std::string(key);
    }
    std::string ConvertLanguageChars(std::string text, Visuals::LettraSprite* /*textSprite*/) const { return text; }
    /// With 0 to 6 decimals, in the device's culture.
    std::string GetFloatText(float value, int fractions) const;

    // Store rating.

    /// Counts the rating dialog's openings and closings.
    int ReviewRequestCounter() const { return mReviewRequestCounter; }
    /// Throws for any value but 0.
    void SetReviewRequestCounter(int value);
    ReviewResults ReviewLastResult() const { return mReviewLastResult; }
    void UserDidSignificantEventForRating(bool canPromptForRating);
    void ShowRating(bool isForced);
    void GoRating(bool isForced);
    void OnReviewIsDisplaying() override;
    void OnReviewIsClosed(ReviewResults result) override;

    // Hooks for a publisher's SDK and an analytics SDK. This build has neither, so they go no further than reading the
    // consent that such an SDK would need.

    std::string GAProgressionWorld;
    std::string GAProgressionLevel;
    std::string GAProgressionPhase;

    static bool IsOsprelSupported() { return false; }
    void PemoLevelStarted(std::string_view /*levelName*/) { ReadAnalyticsConsent(); }
    void PemoLevelFinished(std::string_view /*levelName*/, bool /*isCompleted*/, int /*score*/) {
        ReadAnalyticsConsent();
    }
    void PemoLevelExit(std::string_view /*levelName*/, int /*score*/) { ReadAnalyticsConsent(); }
    void GAProgressionStart(int /*score*/) {}
    void GAProgressionFinish(bool /*isCompleted*/, int /*score*/) { ReadAnalyticsConsent(); }
    void GAProgressionExit(int /*score*/) { ReadAnalyticsConsent(); }
    void GAError(std::string_view /*message*/, GAErrorLevels /*errorLevel*/) { ReadAnalyticsConsent(); }
    void GADesign(std::string_view /*eventName*/) { ReadAnalyticsConsent(); }
    void GADesign(std::string_view /*eventName*/, float /*value*/) { ReadAnalyticsConsent(); }
    void GASetDimensionValue(int /*index*/, std::string_view /*value*/) { ReadAnalyticsConsent(); }
    std::string GAGetDimensionValue(int /*index*/) { return AskAnalytics({}); }
    bool GAIsRemoteConfigReady() const { return false; }
    std::string GAGetRemoteConfigs(std::string_view /*key*/, std::string defaultValue) {
        return AskAnalytics(std::move(defaultValue));
    }
    std::string GAGetABTestingID() { return AskAnalytics({}); }
    std::string GAGetABTestingVariant() { return AskAnalytics({}); }

    static void Describe(Engine::Fields<Globals>& fields);

protected:
    void OnComponentIsLoading() override;

private:
    using RenderControl::LoadRenderControl;
    using RenderControl::UpdateRenderControl;

    static Globals& Required();

    Engine::Component* LoadPureCamera();
    void BuildAll();
    void DetectPlatform();
    void LoadPlatformGlobals();
    void ChooseQuality();
    void SetDragThreshold();
    void KeepAcrossScenes();
    void RequirePrefs() const;

    // Where a build with several languages would manage their tables.
    void BuildLanguages() {}
    void ReloadLanguageSettings() {}
    void DestroyLanguages() {}
    void ChangeLanguage(std::string_view /*languageCode*/) {}

    // For a build with a rating plugin: start and stop listening to the facade.
    void LoadReview();
    void DestroyReview();

    void LoadOsprel();
    bool ReadAnalyticsConsent() { return LastUserPrefs()->IsConsentForAnalytics(); }
    std::string AskAnalytics(std::string defaultValue);

    bool mIsBuilt = false;
    bool mIsEditor = false;
    bool mIsBuild = false;
    bool mIsReleaseBuild = false;
    bool mIsDesktop = false;
    bool mIsBrowser = false;
    float mDisplaySizeInch = 0;
    Platforms mPlatform = Platforms::Desktop;
    Engine::Handle<Common::PlatformGlobals> mPlatformGlobals;
    PlatformGlobalsQuality mPlatformQuality{.Order = 0, .QualityName = "Default"};
    Engine::Handle<Visuals::PureCamera> mPureCamera;
    std::optional<bool> mDebugMode;
    std::unique_ptr<Common::GlobalsPrefs> mGlobalsPrefs;
    std::unique_ptr<Common::UserPrefs> mUserPrefs;
    std::string mLanguageDecimalPoint = ".";
    int mReviewRequestCounter = 0;
    ReviewResults mReviewLastResult = ReviewResults::Nothing;
};

}  // namespace Corvand::Common
