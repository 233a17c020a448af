#pragma once

#include <algorithm>

namespace Engine {

/// Keeps frames on an even beat. Times are seconds on a steady clock.
class FramePacer {
public:
    /// How long to sleep before the next frame. Each deadline follows from the one before, so oversleeping does not
    /// lower the rate; but time lost to a slow frame is not made up for with a burst of quick ones.
    double SecondsToWait(double now, double period) {
        mDeadline = std::max(mDeadline + period, now);
        return mDeadline - now;
    }

private:
    double mDeadline = 0;
};

}  // namespace Engine
