#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/Core/Maths.h"

namespace Engine {

/// An axis-aligned rectangle given by its bottom left corner and its size.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static Rect FromMinMax(const Vec2& min, const Vec2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    /// The smallest one that holds all the points; none at the origin for no points.
    static Rect Around(std::span<const Vec2> points);

    float XMax() const { return X + Width; }
    float YMax() const { return Y + Height; }
    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {XMax(), YMax()}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }

    /// The left and bottom edges are inside, the other two are not.
    bool Contains(const Vec2& point) const {
        return point.x >= X && point.x < XMax() && point.y >= Y && point.y < YMax();
    }

    bool operator==(const Rect&) const = default;
};

/// "(x:0.00, y:0.00, width:540.00, height:960.00)"
std::string ToString(const Rect& rect);

/// An axis-aligned box.
struct Bounds {
    Vec3 Center;
    Vec3 Extents;  ///< Half the size.

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return Center - Extents; }
    Vec3 Max() const { return Center + Extents; }
    Vec3 Size() const { return Extents * 2.0f; }

    void Enclose(const Vec3& point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    /// The smallest axis-aligned box around this one after the matrix has moved it.
    Bounds Transformed(const Mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction{0, 0, 1};  ///< Unit length.

    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

/// The points p with Normal . p + Distance = 0.
struct Plane {
    Vec3 Normal;  ///< Unit length, or zero for a plane made from points on one line.
    float Distance = 0;

    static Plane FromNormalAndPoint(const Vec3& normal, const Vec3& point);
    /// The normal is (b - a) x (c - a).
    static Plane FromPoints(const Vec3& a, const Vec3& b, const Vec3& c);

    /// Positive on the side that the normal points to.
    float SignedDistance(const Vec3& point) const { return glm::dot(Normal, point) + Distance; }
    /// How far along the ray the plane lies (negative: behind its origin); none when they are parallel.
    std::optional<float> Intersect(const Ray& ray) const;
};

}  // namespace Engine
