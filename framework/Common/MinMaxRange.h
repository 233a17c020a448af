#pragma once

#include "engine/Scene/Fields.h"

namespace Corvand::Common {

class RandomList;

/// An interval that gives random or interpolated values.
struct MinMaxRange {
    float RangeMin = 0;
    float RangeMax = 0;

    MinMaxRange() = default;
    explicit MinMaxRange(float value) : MinMaxRange(value, value) {}
    MinMaxRange(float min, float max) : RangeMin(min), RangeMax(max) {}

    float Min() const { return RangeMin; }
    float Max() const { return RangeMax; }
    float Center() const { return (RangeMin + RangeMax) / 2; }
    float Size() const { return RangeMax - RangeMin; }

    /// Drawn from the device's shared generator.
    float Value() const;
    /// The ratio is limited to 0..1.
    float GetValue(float value) const { return Engine::Lerp(RangeMin, RangeMax, Engine::Clamp01(value)); }
    /// The centre when there is no list.
    float GetValue(RandomList* randomList) const;

    bool operator==(const MinMaxRange&) const = default;
    static void Describe(Engine::Fields<MinMaxRange>& fields);
};

}  // namespace Corvand::Common
