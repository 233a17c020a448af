#include "engine/Animation/Easing.h"

#include "engine/Core/Maths.h"

namespace Engine {
namespace {

float Cubed(float value) {
    return value * value * value;
}

/// Draws back by a tenth before it sets off.
float Back(float ratio) {
    constexpr float Tension = 1.7f;
    return ratio * ratio * ((Tension + 1) * ratio - Tension);
}

float Elastic(float ratio) {
    constexpr float Swings = 2.75f;  // The last quarter swing ends on the goal.
    return 1 - std::exp(-5.5f * ratio) * std::cos(2 * Pi * Swings * ratio);
}

/// A fall and two hops under one gravity; each hop reaches a quarter of the height before it.
float Bounce(float ratio) {
    const float time = ratio * 2.5f;  // In lengths of the first fall.
    const auto hop = [time](float top, float height) { return 1 - height + (time - top) * (time - top); };
    if (time < 1) return hop(0, 1);
    return time < 2 ? hop(1.5f, 0.25f) : hop(2.25f, 0.0625f);
}

}  // namespace

float Ease(Easing easing, float ratio) {
    if (!(ratio > 0)) return 0;
    if (ratio >= 1) return 1;
    switch (easing) {
        case Easing::Linear: break;
        case Easing::Step: return 0;
        case Easing::In: return Cubed(ratio);
        case Easing::Out: return 1 - Cubed(1 - ratio);
        case Easing::InOut: return 0.5f - 0.5f * std::cos(Pi * ratio);
        case Easing::InBack: return Back(ratio);
        case Easing::OutBack: return 1 - Back(1 - ratio);
        case Easing::OutElastic: return Elastic(ratio);
        case Easing::OutBounce: return Bounce(ratio);
    }
    return ratio;
}

}  // namespace Engine
