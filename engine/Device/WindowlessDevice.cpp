#include "engine/Device/WindowlessDevice.h"

namespace Engine {

void WindowlessDevice::BeginFrame(float seconds) {
    AdvanceClocks(seconds);
    Device::BeginFrame(seconds);
}

bool WindowlessDevice::OpenInBrowser(const std::string& address) {
    mOpenedLinks.push_back(address);
    return true;
}

}  // namespace Engine
