/*
 * Keeps a colour as three plain numbers that compare exactly or, by way of a vector, within a
 * tolerance.
 */
#pragma once

#include "framework/Plugins/Carvex/Tuple3d.h"

namespace Carvex {

/// Channels from 0 to 1, no alpha.
struct Color3f {
    double r = 0;
    double g = 0;
    double b = 0;

    constexpr Color3f() = default;
    // Stores the channels as given, without clamping.
    constexpr Color3f(double r, double g, double b) : r(r), g(g), b(b) {}

    bool operator==(const Color3f&) const = default;

    Color3f Clone() const { return *this; }
    Vector3d vector() const { return {r, g, b}; }
    bool equals(const Color3f& c, double tol) const { return vector().equals(c.vector(), tol); }
};

}  // namespace Carvex
