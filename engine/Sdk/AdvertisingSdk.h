#pragma once

#include <array>
#include <memory>
#include <string>

namespace Engine {

enum class AdError { NotInitialized, InvalidArgument, NoFill, NotLoaded, AlreadyShowing, Internal };
constexpr auto NamesOf(AdError) {
    return std::array{"NotInitialized", "InvalidArgument", "NoFill", "NotLoaded", "AlreadyShowing", "Internal"};
}

enum class AdCompletion { Skipped, Completed };
constexpr auto NamesOf(AdCompletion) {
    return std::array{"Skipped", "Completed"};
}

/// The answers of an advertising SDK. They come on the main thread between frames, never from inside a request.
class AdvertisingListener {
public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdError error, const std::string& message) = 0;
    virtual void OnAdLoaded(const std::string& unit) = 0;
    virtual void OnAdLoadFailed(const std::string& unit, AdError error, const std::string& message) = 0;
    virtual void OnAdShowStarted(const std::string& unit) = 0;
    virtual void OnAdClicked(const std::string& unit) = 0;
    virtual void OnAdShowComplete(const std::string& unit, AdCompletion completion) = 0;
    virtual void OnAdShowFailed(const std::string& unit, AdError error, const std::string& message) = 0;

protected:
    ~AdvertisingListener() = default;
};

/// A provider of interstitial advertisements. An answer to a listener that is gone is dropped.
class AdvertisingSdk {
public:
    using Listener = std::weak_ptr<AdvertisingListener>;

    virtual ~AdvertisingSdk() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool isTestMode, Listener listener) = 0;
    virtual void Load(const std::string& unit, Listener listener) = 0;
    virtual void Show(const std::string& unit, Listener listener) = 0;
};

}  // namespace Engine
