#pragma once

#include <optional>

#include "engine/Device/Device.h"

namespace Corvand::Common {

/// Times frames by the device's clock. The game's own frame time is capped, which would hide the slowest frames.
class FrameClock {
public:
    /// Seconds since the last call; `gameSeconds` for the first one.
    float Lap(float gameSeconds) {
        const double now = Engine::Device::Current().RealTime();
        const float seconds = mLast ? static_cast<float>(now - *mLast) : gameSeconds;
        mLast = now;
        return seconds;
    }

    /// After a pause, which is not to count as a frame.
    void Reset() { mLast.reset(); }

private:
    std::optional<double> mLast;
};

}  // namespace Corvand::Common
