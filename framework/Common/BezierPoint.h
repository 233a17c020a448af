#pragma once

#include <cstddef>

#include "framework/Common/BezierLine.h"

namespace Corvand::Common {

/// A node of a chain of cubic Bezier segments. `pN` below is the next node; without one the segment is this point.
struct BezierPoint {
    Engine::Vec3 P;
    Engine::Vec3 HPrev;  ///< The incoming handle, relative to P.
    Engine::Vec3 HNext;  ///< The outgoing handle, relative to P.
    Engine::Color Color = Engine::Color::White();
    Engine::Vec3 Size{1};

    /// `t` is limited to 0..1.
    Engine::Vec3 GetPointAtTime(const BezierPoint* pN, float t) const;
    Engine::Vec3 GetPointAtTime(float t, const BezierPoint* pN) const { return GetPointAtTime(pN, t); }
    /// These two are as in BezierLine.
    float GetLength(const BezierPoint* pN, int steps) const;
    Engine::Vec3 GetTangential(const BezierPoint* pN, float time, float step) const;

    /// At the same place, give or take rounding.
    bool IsAt(const BezierPoint& other) const;
    /// At the same place with the same handles; colour and size do not count.
    bool Equals(const BezierPoint& other) const;
    bool operator==(const BezierPoint& other) const { return Equals(other); }
    /// Stands for this very node, so equal nodes differ in it.
    std::size_t GetHashCode() const { return std::hash<const BezierPoint*>()(this); }

    static void Describe(Engine::Fields<BezierPoint>& fields);

private:
    BezierLine LineTo(const BezierPoint& next) const;
};

}  // namespace Corvand::Common
