#pragma once

#include <array>
#include <string>

#include "engine/Scene/Fields.h"

namespace Corvand::Visuals {

/// One stop of a TransformMotion. Its pose is a keyframe, or a blend of two.
struct TransformMotionPhase {
    enum class Interpolations { Discrete, Linear, Smooth };
    friend constexpr auto NamesOf(Interpolations) { return std::array{"Discrete", "Linear", "Smooth"}; }

    float Time = 0;  ///< Seconds from the phase before; for the first phase, the delay before the motion.
    Interpolations Interpolation = Interpolations::Linear;  ///< Of the way to the next phase.
    float Ratio = 1;                                        ///< From Key0 towards Key1.
    int Key0 = -1;
    int Key1 = -1;

    std::string ToString() const;
    bool operator==(const TransformMotionPhase&) const = default;
    static void Describe(Engine::Fields<TransformMotionPhase>& fields);
};

}  // namespace Corvand::Visuals
