#pragma once

#include <optional>
#include <vector>

#include "engine/Device/Device.h"

namespace Engine {

/// A device for tests and tools, on which everything can be set. Its clocks move only with the frames and with
/// AdvanceClocks(); its random generator starts from seed 0, its culture is the invariant one.
class WindowlessDevice final : public Device {
public:
    /// Without a data folder the preferences live in memory only.
    explicit WindowlessDevice(std::filesystem::path dataFolder = {}) : Device(std::move(dataFolder)) {}

    void BeginFrame(float seconds) override;

    Vec2i ScreenSize() const override { return mScreenSize; }
    void SetScreenSize(const Vec2i& size) { mScreenSize = glm::max(size, 1); }
    float ScreenDensity() const override { return mScreenDensity; }
    void SetScreenDensity(float density) { mScreenDensity = density; }
    /// The whole screen, unless set.
    Rect SafeArea() const override { return mSafeArea.value_or(Rect::FromMinMax({}, mScreenSize)); }
    void SetSafeArea(const Rect& area) { mSafeArea = area; }
    bool IsFullScreen() const override { return mIsFullScreen; }
    void SetFullScreen(bool isFullScreen) override { mIsFullScreen = isFullScreen && mIsFullScreenAllowed; }
    void SetFullScreenAllowed(bool isAllowed) { mIsFullScreenAllowed = isAllowed; }

    Engine::Platform Platform() const override { return mPlatform; }
    void SetPlatform(Engine::Platform platform) { mPlatform = platform; }
    /// The figures set, except for the heap's while it reports this process's own.
    MemoryFigures Memory() const override;
    void SetMemory(const MemoryFigures& memory) { mMemory = memory; }
    /// For a tool that shows what the heap really holds, as a desktop device does.
    void SetReportsOwnHeap(bool reports) { mReportsOwnHeap = reports; }
    std::string UniqueId() const override { return mUniqueId; }
    void SetUniqueId(std::string id) { mUniqueId = std::move(id); }

    double RealTime() const override { return mRealTime; }
    double UtcTime() const override { return mUtcTimeAtStart + mRealTime; }
    double LocalTime() const override { return UtcTime() + mUtcOffset; }
    void SetUtcTime(double seconds) { mUtcTimeAtStart = seconds - mRealTime; }
    /// Seconds by which local time is ahead of UTC.
    void SetUtcOffset(double seconds) { mUtcOffset = seconds; }
    /// Lets time pass without a frame, as in a stall.
    void AdvanceClocks(double seconds) { mRealTime += seconds; }

    /// What OpenLink() would have shown in a browser.
    const std::vector<std::string>& OpenedLinks() const { return mOpenedLinks; }

private:
    bool OpenInBrowser(const std::string& address) override;

    Vec2i mScreenSize{540, 960};
    float mScreenDensity = 96;
    std::optional<Rect> mSafeArea;
    bool mIsFullScreen = false;
    bool mIsFullScreenAllowed = true;
    Engine::Platform mPlatform = Engine::Platform::Linux;
    MemoryFigures mMemory{.SystemMegabytes = 8192, .GraphicsMegabytes = 2048};
    bool mReportsOwnHeap = false;
    std::string mUniqueId = "0123456789abcdef0123456789abcdef";
    double mRealTime = 0;
    double mUtcTimeAtStart = 1704067200;  ///< 2024-01-01.
    double mUtcOffset = 0;
    std::vector<std::string> mOpenedLinks;
};

}  // namespace Engine
