/*
 * Evaluates a cubic segment in one formula and samples that same formula to estimate length and
 * direction.
 */
#include "framework/Common/BezierLine.h"

#include <algorithm>

namespace Corvand::Common {

using Engine::Vec3;

void BezierLine::Describe(Engine::Fields<BezierLine>& fields) {
    fields.Add("P0", &BezierLine::P0);
    fields.Add("H0", &BezierLine::H0);
    fields.Add("H1", &BezierLine::H1);
    fields.Add("P1", &BezierLine::P1);
}

Vec3 BezierLine::GetPointAtTime(float t) const {
    const float u = 1 - t;
    // The handles are added to their end points to get the inner control points; at t = 0.5 the
    // four weights are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * P0 + 3 * u * u * t * (P0 + H0) + 3 * u * t * t * (P1 + H1) + t * t * t * P1;
}

float BezierLine::GetLength(int steps) const {
    steps = std::max(steps, 2);
    float length = 0;
    Vec3 from = P0;
    for (int i = 0; i < steps; ++i) {
        // Counting from i + 1 makes the last sample exactly 1, so the chords end on P1.
        const Vec3 to = GetPointAtTime(static_cast<float>(i + 1) / static_cast<float>(steps));
        length += glm::distance(from, to);
        from = to;
    }
    return length;
}

Vec3 BezierLine::GetTangential(float time, float step) const {
    const Vec3 behind = GetPointAtTime(std::max(time - step, 0.0f));
    const Vec3 ahead = GetPointAtTime(std::min(time + 2 * step, 1.0f));
    return Engine::Normalized(ahead - behind);
}

}  // namespace Corvand::Common
