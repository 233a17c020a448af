#include "engine/Physics/Internal/Figure.h"

#include <algorithm>

#include <box2d/b2_distance.h>

namespace Engine {

using Kinds = ColliderShape::Kinds;

/// A convex polygon, or the centre of a circle.
struct Figure::Piece {
    std::array<b2Vec2, MaxPieceCorners> Corners;
    int Count = 0;
    bool IsUsable = true;

    void Add(const Vec2& corner) {
        IsUsable = IsUsable && IsWithinWorld({corner, 0});
        Corners[Count++] = {corner.x, corner.y};
    }

    bool IsWithin(float distance, const Piece& other) const {
        if (!IsUsable || !other.IsUsable) return false;
        b2DistanceInput input;
        input.proxyA.Set(Corners.data(), Count, 0);
        input.proxyB.Set(other.Corners.data(), other.Count, 0);
        input.transformA.SetIdentity();
        input.transformB.SetIdentity();
        input.useRadii = false;
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        // Overlapping pieces give rounding noise, not zero.
        return output.distance <= distance + 1e-5f;
    }
};

Figure::Figure(ColliderShape shape, const Pose& pose, const Vec3& scale)
    : mShape(std::move(shape)),
      mMatrix(ComposeMatrix(pose.Position, pose.Rotation, scale)),
      mRadius(mShape.Kind == Kinds::Ball ? mShape.BallRadius(scale) : 0) {}

std::optional<Figure::Circle> Figure::AsCircle() const {
    if (mShape.Kind != Kinds::Ball) return std::nullopt;
    return Circle{Place({}), mRadius};
}

std::vector<Path2D> Figure::Outline() const {
    std::vector<Path2D> outline;
    if (mShape.Kind == Kinds::Polygon) outline = mShape.Outline->Paths;
    if (mShape.Kind == Kinds::Box) std::ranges::copy(BoxCorners(), std::back_inserter(outline.emplace_back()));
    for (Path2D& path : outline) {
        for (Vec2& point : path) point = Place(point);
    }
    std::erase_if(outline, [](const Path2D& path) {
        return !std::ranges::all_of(path, [](const Vec2& point) { return IsWithinWorld({point, 0}); });
    });
    return outline;
}

std::optional<Figure::Box> Figure::Bounds() const {
    std::optional<Box> bounds;
    for (std::size_t i = 0; i < PieceCount(); ++i) {
        const Piece piece = PieceAt(i);
        if (!piece.IsUsable) continue;
        for (int j = 0; j < piece.Count; ++j) {
            const Vec2 corner(piece.Corners[j].x, piece.Corners[j].y);
            if (!bounds) bounds = Box{corner, corner};
            bounds->Lower = glm::min(bounds->Lower, corner - mRadius);
            bounds->Upper = glm::max(bounds->Upper, corner + mRadius);
        }
    }
    return bounds;
}

bool Figure::IsWithin(float distance, const Figure& other) const {
    for (std::size_t i = 0; i < PieceCount(); ++i) {
        const Piece piece = PieceAt(i);
        for (std::size_t j = 0; j < other.PieceCount(); ++j) {
            if (piece.IsWithin(distance + mRadius + other.mRadius, other.PieceAt(j))) return true;
        }
    }
    return false;
}

std::size_t Figure::PieceCount() const {
    return mShape.Kind == Kinds::Polygon ? mShape.Outline->Pieces.size() : 1;
}

Figure::Piece Figure::PieceAt(std::size_t index) const {
    Piece piece;
    if (mShape.Kind == Kinds::Polygon) {
        for (const Vec2& corner : mShape.Outline->Pieces[index]) piece.Add(Place(corner));
    } else if (mShape.Kind == Kinds::Box) {
        for (const Vec2& corner : BoxCorners()) piece.Add(Place(corner));
    } else {
        piece.IsUsable = mRadius < WorldLimit;
        piece.Add(Place({}));
    }
    return piece;
}

std::array<Vec2, 4> Figure::BoxCorners() const {
    const Vec2 half = Vec2(mShape.Size) * 0.5f;
    return {-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)};
}

Vec2 Figure::Place(const Vec2& point) const {
    return Vec2(MultiplyPoint(mMatrix, mShape.Center + Vec3(point, 0)));
}

}  // namespace Engine
