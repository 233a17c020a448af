#include "engine/Device/WindowlessDevice.h"

namespace Engine {

void WindowlessDevice::BeginFrame(float seconds) {
    AdvanceClocks(seconds);
    Device::BeginFrame(seconds);
}

Orientation WindowlessDevice::Orientation() const {
    const bool isWide = mScreenSize.x > mScreenSize.y;
    return mOrientation.value_or(isWide ? Engine::Orientation::LandscapeLeft : Engine::Orientation::Portrait);
}

bool WindowlessDevice::OpenInBrowser(const std::string& address) {
    mOpenedLinks.push_back(address);
    return true;
}

}  // namespace Engine
