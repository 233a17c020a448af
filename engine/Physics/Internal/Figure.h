#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Physics/Simulation.h"

namespace Engine {

/// A 2D collider's shape, posed and then seen along the z axis.
class Figure {
public:
    struct Circle {
        Vec2 Center;
        float Radius = 0;
    };

    struct Box {
        Vec2 Lower;
        Vec2 Upper;
    };

    Figure(ColliderShape shape, const Pose& pose, const Vec3& scale);

    /// Around all that IsWithin measures from, its radius included; none when no part lies where it can touch.
    std::optional<Box> Bounds() const;

    /// None for boxes and polygons.
    std::optional<Circle> AsCircle() const;
    /// Empty for a circle.
    std::vector<Path2D> Outline() const;
    /// Whether the two overlap or are at most `distance` apart. It allocates nothing.
    bool IsWithin(float distance, const Figure& other) const;

private:
    struct Piece;

    std::size_t PieceCount() const;
    Piece PieceAt(std::size_t index) const;
    std::array<Vec2, 4> BoxCorners() const;
    Vec2 Place(const Vec2& point) const;

    ColliderShape mShape;
    Mat4 mMatrix;
    float mRadius;
};

}  // namespace Engine
