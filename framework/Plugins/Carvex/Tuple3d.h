#pragma once

#include <cmath>
#include <string>

namespace Carvex {

/// A distance from a plane or along a line below this counts as none. Widening it makes results worse: nearly
/// coplanar faces then count as coplanar in some of their pieces and not in others.
inline constexpr double PlaneTolerance = 1e-10f;

struct Color3f;
struct Vector3d;

/// What points and vectors have in common. Their operations work in place and return the receiver.
struct Tuple3d {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Tuple3d() = default;
    constexpr Tuple3d(double x, double y, double z) : x(x), y(y), z(z) {}

    /// Axis 0, 1 or 2.
    double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    bool operator==(const Tuple3d&) const = default;

    double distance(const Tuple3d& p) const;
    /// Whether each component differs by less than `tol`.
    bool equals(const Tuple3d& p, double tol) const {
        return std::abs(x - p.x) < tol && std::abs(y - p.y) < tol && std::abs(z - p.z) < tol;
    }
    bool near(const Tuple3d& p, double tol) const { return equals(p, tol); }
    std::string toString() const;
};

struct Point3d : Tuple3d {
    using Tuple3d::Tuple3d;
    constexpr Point3d() = default;
    constexpr explicit Point3d(const Tuple3d& t) : Tuple3d(t) {}

    Point3d Clone() const { return *this; }
    Vector3d vector() const;

    Point3d& set(const Tuple3d& t) { return *this = Point3d(t); }
    Point3d& add(const Tuple3d& t) { return *this = {x + t.x, y + t.y, z + t.z}; }
    Point3d& sub(const Tuple3d& t) { return *this = {x - t.x, y - t.y, z - t.z}; }
    Point3d& scale(double s) { return *this = {x * s, y * s, z * s}; }
    /// Becomes the foot of `p` on the whole line through `e1` and `e2`; `p` itself if those are within `tol`.
    Point3d& nearestToEdge(const Point3d& e1, const Point3d& e2, const Point3d& p, double tol);
};

struct Vector3d : Tuple3d {
    using Tuple3d::Tuple3d;
    constexpr Vector3d() = default;
    constexpr explicit Vector3d(const Tuple3d& t) : Tuple3d(t) {}

    Vector3d Clone() const { return *this; }
    Point3d point() const { return Point3d(*this); }
    Color3f color() const;

    double dot(const Tuple3d& v) const { return x * v.x + y * v.y + z * v.z; }
    double length() const { return std::sqrt(dot(*this)); }
    double size() const { return length(); }
    /// In radians.
    double angle(const Vector3d& v) const;

    /// Becomes a × b.
    Vector3d& cross(const Vector3d& a, const Vector3d& b) {
        return *this = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    Vector3d& add(const Tuple3d& v) { return *this = {x + v.x, y + v.y, z + v.z}; }
    Vector3d& sub(const Tuple3d& v) { return *this = {x - v.x, y - v.y, z - v.z}; }
    Vector3d& scale(double s) { return *this = {x * s, y * s, z * s}; }
    Vector3d& invert() { return *this = {-x, -y, -z}; }
    /// Zero stays zero; anything else gets length 1, however short it is.
    Vector3d& normalize();
};

inline Vector3d operator-(const Tuple3d& a, const Tuple3d& b) {
    return Vector3d(a).sub(b);
}
inline Vector3d operator*(Vector3d v, double s) {
    return v.scale(s);
}
inline Vector3d operator+(Vector3d a, const Vector3d& b) {
    return a.add(b);
}
inline Point3d operator+(Point3d p, const Vector3d& v) {
    return p.add(v);
}
inline Vector3d cross(const Vector3d& a, const Vector3d& b) {
    return Vector3d().cross(a, b);
}
inline Vector3d normalized(Vector3d v) {
    return v.normalize();
}

inline double Tuple3d::distance(const Tuple3d& p) const {
    return (*this - p).length();
}
inline Vector3d Point3d::vector() const {
    return Vector3d(*this);
}

}  // namespace Carvex
