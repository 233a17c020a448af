#pragma once

#include "engine/Scene/Fields.h"

namespace Corvand::Common {

/// One cubic Bezier segment.
struct BezierLine {
    Engine::Vec3 P0;
    Engine::Vec3 H0;  ///< Relative to P0.
    Engine::Vec3 H1;  ///< Relative to P1.
    Engine::Vec3 P1;

    /// A `t` outside 0..1 extrapolates.
    Engine::Vec3 GetPointAtTime(float t) const;
    /// Measured along that many chords, and at least two.
    float GetLength(int steps) const;
    /// The unit direction from one step before `time` to two steps after it; zero where the curve stands still.
    Engine::Vec3 GetTangential(float time, float step) const;

    static void Describe(Engine::Fields<BezierLine>& fields);
};

}  // namespace Corvand::Common
