#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Core/Maths.h"

struct SDL_Window;

namespace Engine {

/// A resizable window whose OpenGL ES 3.0 context is current for as long as it lives.
class DesktopWindow {
public:
    /// Without a size it is portrait 9:16 and fits the desktop. Throws when there is no display or no OpenGL ES 3.0.
    DesktopWindow(const std::string& title, std::optional<Vec2i> size);

    /// In the desktop's units, which on a high-density display span several pixels.
    Vec2i Size() const;
    Vec2i PixelSize() const;
    /// Pixels per inch; 0 when unknown.
    float Density() const;
    /// Hertz; 60 when unknown.
    int RefreshRate() const;
    bool IsMinimized() const;
    bool IsFullScreen() const;
    void SetFullScreen(bool isFullScreen);

    /// For a window that can no longer see the mouse, as when it is hidden: the release of a button held now goes
    /// elsewhere, and SDL, still counting the button as held, would ignore its next press. SDL is told of a release,
    /// which reaches ReadEvents in a later read.
    void ForgetHeldButtons();

    /// Shows what has been drawn, after that many display refreshes if the driver can wait for them.
    void Swap(int refreshes);

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    VideoSystem mVideoSystem;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
    std::optional<int> mSwapInterval;
    Vec2i mWindowedPosition;
    Vec2i mWindowedSize;
};

}  // namespace Engine
