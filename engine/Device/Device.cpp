/*
 * Holds what every device shares whatever its platform: the list of living devices behind
 * Current(), the first step of a frame, and the check that a link passes before a browser gets it.
 * A device joins the list once its members are built and leaves it when destroyed, after its
 * preferences are saved. BeginFrame() passes the frame to input, advertising and analytics, in
 * that order.
 */
#include "engine/Device/Device.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/Core/Error.h"
#include "engine/Core/Log.h"

namespace Engine {
namespace {

std::vector<Device*> livingDevices;

// An empty folder stays an empty path. The bare name would put the file in the working directory,
// whereas PreferenceStore writes nothing for an empty path.
std::filesystem::path FileIn(const std::filesystem::path& folder, const char* name) {
    return folder.empty() ? folder : folder / name;
}

bool IsWebAddress(std::string_view address) {
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == 0x7F; };
    const auto hasScheme = [&](std::string_view scheme) {
        return address.size() > scheme.size() && Culture().ToLower(address.substr(0, scheme.size())) == scheme;
    };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace

MemoryFigures MeasureHeap() {
    MemoryFigures figures;
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    // Blocks that were mapped on their own are counted in hblkhd only, so both sums add it.
    figures.AllocatedBytes = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    figures.ReservedBytes = static_cast<std::int64_t>(heap.arena + heap.hblkhd);
#endif
    return figures;
}

Device& Device::Current() {
    if (livingDevices.empty()) throw Error("Device::Current(): There is no device");
    return *livingDevices.back();
}

// mDataFolder must stay declared before the members whose paths are built from it. The clock given
// to the analytics is a virtual call, so it must not run until the derived device is constructed.
Device::Device(std::filesystem::path dataFolder)
    : mDataFolder(std::move(dataFolder)),
      mPreferences(FileIn(mDataFolder, "preferences.db")),
      mAnalytics(FileIn(mDataFolder, "analytics.log"), [this] { return UtcTime(); }) {
    livingDevices.push_back(this);
}

Device::~Device() {
    mPreferences.Save();
    // Erasing by value lets devices die in any order; Current() then gives the newest one left.
    std::erase(livingDevices, this);
}

void Device::BeginFrame(float seconds) {
    // The queued input happened during the last frame, so what covered the screen then decides whose it is.
    mInput.SetCoveredByAdvertisement(mAdvertising.IsShowing());
    mInput.BeginFrame(seconds);
    mAdvertising.BeginFrame(seconds);
    mAnalytics.BeginFrame();
}

Orientation Device::Orientation() const {
    return ScreenWidth() > ScreenHeight() ? Engine::Orientation::LandscapeLeft : Engine::Orientation::Portrait;
}

bool Device::OpenLink(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Warning(fmt::format("Not opening '{}': only http and https addresses are opened", address));
        return false;
    }
    if (OpenInBrowser(std::string(address))) return true;
    Log::Warning(fmt::format("No browser could open {}", address));
    return false;
}

}  // namespace Engine
