#pragma once

#include <chrono>

#include "engine/Device/DesktopWindow.h"
#include "engine/Device/Device.h"

namespace Engine {

/// A desktop computer, whose screen is one window.
class DesktopDevice final : public Device {
public:
    /// The user's data folder for one of our applications; empty, after a warning, when it cannot be made.
    static std::filesystem::path DataFolderOf(const std::string& application);

    DesktopDevice(DesktopWindow& window, std::filesystem::path dataFolder);

    /// Queues the window's input for the next frame and takes over its size. Going to the background saves the
    /// preferences.
    void ReadEvents();
    bool IsCloseRequested() const { return mIsCloseRequested; }
    /// Seconds from one frame to the next, by the target frame rate and the vertical synchronisation.
    double FramePeriod() const;

    Vec2i ScreenSize() const override { return mScreenSize; }
    float ScreenDensity() const override { return mWindow.Density(); }
    Rect SafeArea() const override { return Rect::FromMinMax({}, mScreenSize); }
    bool IsFullScreen() const override { return mWindow.IsFullScreen(); }
    void SetFullScreen(bool isFullScreen) override { mWindow.SetFullScreen(isFullScreen); }

    Engine::Platform Platform() const override;
    MemoryFigures Memory() const override;
    std::string UniqueId() const override;
    double RealTime() const override;
    double UtcTime() const override;
    double LocalTime() const override;

private:
    bool OpenInBrowser(const std::string& address) override;

    DesktopWindow& mWindow;
    Vec2i mScreenSize;  ///< Kept, so that it holds for a whole frame.
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
    bool mIsCloseRequested = false;
};

}  // namespace Engine
