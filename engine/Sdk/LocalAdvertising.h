#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/Sdk/AdvertisingSdk.h"

namespace Engine {

/// Advertising without a network: every request is answered at the start of the next frame, and an advertisement
/// shows for `Duration` or until it is closed. Whatever draws it reads IsShowing().
class LocalAdvertising final : public AdvertisingSdk {
public:
    enum class Outcome { Succeed, Fail, StaySilent };

    bool IsPlatformSupported = true;
    Outcome InitializeOutcome = Outcome::Succeed;
    Outcome LoadOutcome = Outcome::Succeed;
    Outcome ShowOutcome = Outcome::Succeed;
    float Duration = 5;  ///< Seconds after which an advertisement completes by itself.

    bool IsSupported() const override { return IsPlatformSupported; }
    bool IsInitialized() const override { return mIsInitialized; }
    /// A request made while another is under way is answered together with it, by one call.
    void Initialize(const std::string& gameId, bool isTestMode, Listener listener) override;
    void Load(const std::string& unit, Listener listener) override;
    void Show(const std::string& unit, Listener listener) override;

    bool IsShowing() const { return mShow.has_value(); }
    /// How long the present advertisement has been showing.
    float SecondsShown() const { return mShow ? mShow->Seconds : 0; }
    /// The player's actions. They do nothing unless an advertisement is showing.
    void Click();
    void Close(AdCompletion completion = AdCompletion::Skipped);

    /// Runs the present advertisement on and delivers the answers that are due.
    void BeginFrame(float seconds);

private:
    struct Showing {
        std::string Unit;
        Listener Audience;
        float Seconds = 0;
    };

    void Answer(Listener listener, std::function<void(AdvertisingListener&)> answer);
    std::optional<AdError> LoadError(const std::string& unit) const;
    std::optional<AdError> ShowError(const std::string& unit) const;

    bool mIsInitializing = false;
    bool mIsInitialized = false;
    std::set<std::string> mLoadedUnits;
    std::optional<Showing> mShow;
    std::vector<std::function<void()>> mDue;
};

}  // namespace Engine
