/*
 * Moves a device's clocks by each frame's seconds, reports memory figures as set or with the real
 * heap's, and records links instead of opening them.
 */
#include "engine/Device/WindowlessDevice.h"

namespace Engine {

void WindowlessDevice::BeginFrame(float seconds) {
    // The clocks move first, so that the base's frame step already reads the new time.
    AdvanceClocks(seconds);
    Device::BeginFrame(seconds);
}

MemoryFigures WindowlessDevice::Memory() const {
    if (!mReportsOwnHeap) return mMemory;
    const MemoryFigures heap = MeasureHeap();
    MemoryFigures figures = mMemory;
    figures.AllocatedBytes = heap.AllocatedBytes;
    figures.ReservedBytes = heap.ReservedBytes;
    return figures;
}

bool WindowlessDevice::OpenInBrowser(const std::string& address) {
    mOpenedLinks.push_back(address);
    return true;
}

}  // namespace Engine
