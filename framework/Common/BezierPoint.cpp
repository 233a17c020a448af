/*
 * Turns a node and its successor into a temporary BezierLine for each curve question, with a null
 * successor treated as a segment of no length.
 */
#include "framework/Common/BezierPoint.h"

#include "framework/Common/Toolkit/Maths.h"

namespace Corvand::Common {

using Engine::Vec3;
using Toolkit::IsZero;

void BezierPoint::Describe(Engine::Fields<BezierPoint>& fields) {
    fields.Add("P", &BezierPoint::P);
    fields.Add("HPrev", &BezierPoint::HPrev);
    fields.Add("HNext", &BezierPoint::HNext);
    fields.Add("Color", &BezierPoint::Color);
    fields.Add("Size", &BezierPoint::Size);
}

BezierLine BezierPoint::LineTo(const BezierPoint& next) const {
    // This node's outgoing handle and the next node's incoming one shape the segment, in
    // BezierLine's field order.
    return {P, HNext, next.HPrev, next.P};
}

Vec3 BezierPoint::GetPointAtTime(const BezierPoint* pN, float t) const {
    return pN ? LineTo(*pN).GetPointAtTime(Engine::Clamp01(t)) : P;
}

float BezierPoint::GetLength(const BezierPoint* pN, int steps) const {
    return pN ? LineTo(*pN).GetLength(steps) : 0;
}

Vec3 BezierPoint::GetTangential(const BezierPoint* pN, float time, float step) const {
    // GetPointAtTime limits both times, so the window shrinks at the ends: with step 0.1, time 1
    // compares 0.9 with 1.
    return Engine::Normalized(GetPointAtTime(pN, time + 2 * step) - GetPointAtTime(pN, time - step));
}

bool BezierPoint::IsAt(const BezierPoint& other) const {
    return IsZero(P - other.P);
}

bool BezierPoint::Equals(const BezierPoint& other) const {
    return this == &other || (IsAt(other) && IsZero(HPrev - other.HPrev) && IsZero(HNext - other.HNext));
}

}  // namespace Corvand::Common
