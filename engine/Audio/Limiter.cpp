#include "engine/Audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

/// The share of the way back to full gain that one block covers: a release of about 150 ms.
constexpr float ReleasePerBlock = 0.02f;

float HighestGainFor(const Limiter::Block& block) {
    float peak = Limiter::Ceiling;
    for (const float sample : block) peak = std::max(peak, std::abs(sample));
    return Limiter::Ceiling / peak;
}

}  // namespace

Limiter::Block Limiter::Process(const Block& next) {
    Block output = std::exchange(mHeld, next);
    const float endGain =
        std::min({std::lerp(mGain, 1.0f, ReleasePerBlock), HighestGainFor(output), HighestGainFor(next)});
    for (std::size_t i = 0; i < output.size(); ++i) {
        output[i] *= std::lerp(mGain, endGain, static_cast<float>(i + 1) / output.size());
    }
    mGain = endGain;
    return output;
}

}  // namespace Engine
