#include "engine/Core/Random.h"

#include <bit>
#include <cstdlib>

namespace Engine {

void Random::Seed(std::int64_t seed) {
    mState = 0;
    NextBits();
    mState += static_cast<std::uint64_t>(seed);
    NextBits();
}

std::uint32_t Random::NextBits() {
    const std::uint64_t state = mState;
    mState = state * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(static_cast<std::uint32_t>(((state >> 18) ^ state) >> 27), static_cast<int>(state >> 59));
}

float Random::Value() {
    return static_cast<float>(NextBits() >> 8) * 0x1p-24f;
}

float Random::Range(float from, float to) {
    // In doubles, where the distance between any two floats is finite.
    return static_cast<float>(from + (static_cast<double>(to) - from) * Value());
}

int Random::Range(int from, int to) {
    const auto count = static_cast<std::uint32_t>(std::abs(std::int64_t{to} - from));
    if (count == 0) return from;

    // Leaving out the lowest (2^32 mod count) draws makes every remainder equally likely.
    const std::uint32_t lowestFair = (0u - count) % count;
    std::uint32_t bits = NextBits();
    while (bits < lowestFair) bits = NextBits();
    const std::int64_t steps = bits % count;
    return static_cast<int>(from < to ? from + steps : from - steps);
}

Vec3 Random::UnitVector() {
    // By rejection, because sines and cosines differ in their last bits between maths libraries.
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        const float length = glm::length(point);
        if (length > 0.01f && length <= 1) return point / length;
    }
}

}  // namespace Engine
