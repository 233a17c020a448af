#pragma once

#include <chrono>
#include <optional>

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
    /// preferences; hiding or minimising the window cancels every held button, key and finger.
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
    /// Moves the pointer to a spot given from the window's top left.
    void QueuePointerMove(const Vec2i& inWindow);

    DesktopWindow& mWindow;
    Vec2i mWindowSize;  ///< Kept with the screen's size, so that every event of one read is placed alike.
    Vec2i mScreenSize;  ///< Kept, so that it holds for a whole frame.
    std::optional<Vec2i> mPointerInWindow;  ///< From the window's top left, as the last mouse event had it.
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
    bool mIsCloseRequested = false;
};

}  // namespace Engine
