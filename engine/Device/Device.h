#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Core/Culture.h"
#include "engine/Core/Geometry.h"
#include "engine/Core/Random.h"
#include "engine/Device/PreferenceStore.h"
#include "engine/Input/Input.h"
#include "engine/Sdk/LocalAdvertising.h"
#include "engine/Sdk/LocalAnalytics.h"

namespace Engine {

enum class Platform { Linux, Windows, MacOS, Web, Android, IOS };
constexpr auto NamesOf(Platform) {
    return std::array{"Linux", "Windows", "MacOS", "Web", "Android", "IOS"};
}

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

enum class SleepTimeout { SystemSetting, Never };

struct MemoryFigures {
    int SystemMegabytes = -1;         ///< Installed; negative when unknown.
    int GraphicsMegabytes = -1;       ///< Installed; negative when unknown.
    std::int64_t AllocatedBytes = 0;  ///< In use on this process's heap.
    std::int64_t ReservedBytes = 0;   ///< Taken from the system for that heap.
};

/// This process's heap as the C library counts it: AllocatedBytes and ReservedBytes, with the installed memory
/// unknown. Both are 0 where the library cannot tell.
MemoryFigures MeasureHeap();

/// Everything that the application learns from, or asks of, the machine that it runs on. Code that takes its clocks,
/// random numbers, culture and screen from here runs the same way every time on a WindowlessDevice.
class Device {
public:
    /// The newest device alive. Throws when there is none.
    static Device& Current();

    /// Saves the preferences.
    virtual ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// The first step of every frame: publishes the queued input and delivers the SDKs' answers.
    virtual void BeginFrame(float seconds);

    /// In pixels, at least 1 by 1.
    virtual Vec2i ScreenSize() const = 0;
    int ScreenWidth() const { return ScreenSize().x; }
    int ScreenHeight() const { return ScreenSize().y; }
    /// Pixels per inch; 0 when unknown.
    virtual float ScreenDensity() const = 0;
    /// The pixels that no notch or system bar covers.
    virtual Rect SafeArea() const = 0;
    /// A device that cannot tell how it is held goes by the shape of its screen.
    virtual Engine::Orientation Orientation() const;
    virtual bool IsFullScreen() const = 0;
    /// The screen may refuse: IsFullScreen() tells at once.
    virtual void SetFullScreen(bool isFullScreen) = 0;

    virtual Engine::Platform Platform() const = 0;
    bool IsMobile() const { return Platform() == Engine::Platform::Android || Platform() == Engine::Platform::IOS; }
    virtual MemoryFigures Memory() const = 0;
    /// The same text at every start on this device.
    virtual std::string UniqueId() const = 0;

    /// Seconds since the device was made. Unlike the scene's time it is not capped, and unlike the wall clock it
    /// never jumps.
    virtual double RealTime() const = 0;
    /// The wall clock: seconds since 1970-01-01 00:00 UTC.
    virtual double UtcTime() const = 0;
    /// The wall clock as the user reads it: seconds since 1970-01-01 00:00 on the local calendar.
    virtual double LocalTime() const = 0;

    /// Opens an http or https address in the system's browser. Anything else, or a failure, gives a warning and false.
    bool OpenLink(std::string_view address);

    /// Frames per second; 0 or less leaves the rate to the display. Vertical synchronisation takes precedence.
    int TargetFrameRate() const { return mTargetFrameRate; }
    void SetTargetFrameRate(int rate) { mTargetFrameRate = rate; }
    /// Display refreshes per frame; 0 is no vertical synchronisation.
    int VSyncCount() const { return mVSyncCount; }
    void SetVSyncCount(int count) { mVSyncCount = count; }
    Engine::SleepTimeout SleepTimeout() const { return mSleepTimeout; }
    void SetSleepTimeout(Engine::SleepTimeout timeout) { mSleepTimeout = timeout; }

    /// Where the application keeps its files; empty when it keeps none.
    const std::filesystem::path& DataFolder() const { return mDataFolder; }
    PreferenceStore& Preferences() { return mPreferences; }
    Engine::Input& Input() { return mInput; }
    Engine::Random& Random() { return mRandom; }
    const Engine::Culture& Culture() const { return mCulture; }
    void SetCulture(Engine::Culture culture) { mCulture = std::move(culture); }
    LocalAdvertising& Advertising() { return mAdvertising; }
    LocalAnalytics& Analytics() { return mAnalytics; }

protected:
    explicit Device(std::filesystem::path dataFolder);

    virtual bool OpenInBrowser(const std::string& address) = 0;

private:
    std::filesystem::path mDataFolder;
    PreferenceStore mPreferences;
    Engine::Input mInput;
    Engine::Random mRandom;
    Engine::Culture mCulture;
    LocalAdvertising mAdvertising;
    LocalAnalytics mAnalytics;
    int mTargetFrameRate = -1;
    int mVSyncCount = 1;
    Engine::SleepTimeout mSleepTimeout = Engine::SleepTimeout::SystemSetting;
};

}  // namespace Engine
