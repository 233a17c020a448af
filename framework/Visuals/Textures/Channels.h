#pragma once

#include <array>
#include <cstdint>

#include "engine/Core/Color.h"

/// Byte arithmetic that the pixel operations share. Unlike Engine::ToColor32 it rounds down.
namespace Corvand::Visuals::Channels {

using Channel = std::uint8_t Engine::Color32::*;

inline constexpr std::array<Channel, 3> Rgb{&Engine::Color32::R, &Engine::Color32::G, &Engine::Color32::B};
inline constexpr std::array<Channel, 4> Rgba{Rgb[0], Rgb[1], Rgb[2], &Engine::Color32::A};

constexpr std::uint8_t ClampToByte(std::int64_t value) {
    return static_cast<std::uint8_t>(Engine::Clamp<std::int64_t>(value, 0, 255));
}

/// From a value of 0..1; NaN gives 0.
constexpr std::uint8_t FloorToByte(float value) {
    return static_cast<std::uint8_t>(Engine::Clamp01(value) * 255);
}

/// The weighted mean of triples of small integers, usually red, green and blue.
class WeightedMean {
public:
    void Add(int first, int second, int third, std::int64_t weight) {
        mSums[0] += weight * first;
        mSums[1] += weight * second;
        mSums[2] += weight * third;
        mWeight += weight;
    }
    void Add(Engine::Color32 color, std::int64_t weight) { Add(color.R, color.G, color.B, weight); }

    std::int64_t Weight() const { return mWeight; }
    /// Zero while there is no weight.
    std::int64_t Mean(std::size_t index) const { return mWeight > 0 ? mSums[index] / mWeight : 0; }
    Engine::Color32 ToColor(std::uint8_t alpha) const {
        return {ClampToByte(Mean(0)), ClampToByte(Mean(1)), ClampToByte(Mean(2)), alpha};
    }

private:
    std::array<std::int64_t, 3> mSums{};
    std::int64_t mWeight = 0;
};

}  // namespace Corvand::Visuals::Channels
