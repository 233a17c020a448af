#pragma once

#include <cmath>

namespace Corvand::Common {

/// The limits and the scale of the slider with which a scene editor shows a MinMaxRange.
struct MinMaxRangeAttribute {
    float MinLimit = 0;
    float MaxLimit = 0;
    float Power = 0;  ///< How much the scale bends; it is linear unless this is positive.

    /// The value at a position of the slider.
    float GetPower(float value) const { return Power <= 0 ? value : (Power * value + 1) * value; }

    /// The inverse of GetPower. Of its two solutions the larger one is taken when it lies within the limits.
    float GetSource(float poweredValue) const {
        if (Power <= 0) return poweredValue;
        const float root = std::sqrt(4 * Power * poweredValue + 1);
        const float larger = (root - 1) / (2 * Power);
        return larger >= MinLimit && larger <= MaxLimit ? larger : (-1 - root) / (2 * Power);
    }
};

}  // namespace Corvand::Common
