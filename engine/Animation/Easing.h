#pragma once

#include <array>

namespace Engine {

/// How a value travels from one key to the next. "In" starts slowly and "Out" ends slowly; "Back" and "Elastic"
/// overshoot; Step jumps on arrival.
enum class Easing { Linear, Step, In, Out, InOut, InBack, OutBack, OutElastic, OutBounce };

constexpr auto NamesOf(Easing) {
    return std::array{"Linear", "Step", "In", "Out", "InOut", "InBack", "OutBack", "OutElastic", "OutBounce"};
}

/// Exactly 0 for a ratio up to 0, and exactly 1 from 1 on.
float Ease(Easing easing, float ratio);

}  // namespace Engine
