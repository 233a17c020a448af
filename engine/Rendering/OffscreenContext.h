#pragma once

namespace Engine {

/// In sanitizer builds, stops the graphics drivers from being unloaded, which would make their memory look leaked.
/// Call it before anything loads them. It does nothing in other builds.
void KeepGlDriversLoaded();

/// An OpenGL ES 3.0 context that needs no display. It is current for as long as it lives.
class OffscreenContext {
public:
    /// Throws when there is no suitable driver.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* mDisplay = nullptr;
    void* mContext = nullptr;
};

}  // namespace Engine
