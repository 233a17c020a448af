#pragma once

#include <cstdint>

#include "engine/Core/Maths.h"

namespace Engine {

/// A seedable generator (a permuted congruential one) that gives the same numbers on every platform, which the
/// standard library's distributions do not. The application's shared one is Device::Random().
class Random {
public:
    explicit Random(std::int64_t seed = 0) { Seed(seed); }

    void Seed(std::int64_t seed);

    std::uint32_t NextBits();
    /// From 0 up to, but without, 1.
    float Value();
    /// Between the two ends, which may come in either order.
    float Range(float from, float to);
    /// From `from` towards `to`, which is left out; `from` when they are equal.
    int Range(int from, int to);
    /// A direction, evenly spread over the sphere.
    Vec3 UnitVector();

private:
    std::uint64_t mState = 0;
};

}  // namespace Engine
