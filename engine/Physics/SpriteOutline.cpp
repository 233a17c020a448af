#include "engine/Physics/SpriteOutline.h"

#include <algorithm>

#include "engine/Rendering/Sprite.h"

namespace Engine {

namespace {

constexpr int GridSide = 64;
/// In cells. More than one, so that the stairs of a slanted edge become a line.
constexpr float Tolerance = 1.2f;

/// A sprite's opacity, sampled at the centres of GridSide by GridSide cells.
class OpacityGrid {
public:
    explicit OpacityGrid(const Sprite& sprite) : mSprite(sprite) {}

    bool IsSolid(const Vec2& center) const {
        if (!Rect{0, 0, GridSide, GridSide}.Contains(center)) return false;
        const Texture& texture = *mSprite.Texture();
        if (texture.IsRenderTarget()) return true;
        const Vec2 pixel = mSprite.Rect().Min() + mSprite.Rect().Size() * center / float{GridSide};
        const int x = Clamp(FloorToInt(pixel.x), 0, texture.Width() - 1);
        const int y = Clamp(FloorToInt(pixel.y), 0, texture.Height() - 1);
        return texture.Pixels()[y * texture.Width() + x].A >= 128;
    }

    /// The path that starts along the bottom of a cell and keeps what is solid on its left; empty when there is none
    /// or it has been walked.
    Path2D WalkFrom(const Vec2& start) {
        const Vec2 east(1, 0);
        if (!IsSolid(start + Vec2(0.5f)) || IsSolid(start + Vec2(0.5f, -0.5f)) || WasWalkedEast(start)) return {};

        Path2D path;
        Vec2 at = start;
        Vec2 heading = east;
        do {
            path.push_back(at);
            if (heading == east) WasWalkedEast(at) = true;
            at += heading;
            const Vec2 left(-heading.y, heading.x);
            if (!IsSolid(at + (heading + left) * 0.5f)) {
                heading = left;
            } else if (IsSolid(at + (heading - left) * 0.5f)) {
                heading = -left;
            }
        } while (at != start || heading != east);
        return path;
    }

private:
    bool& WasWalkedEast(const Vec2& from) { return mWasWalkedEast[RoundToInt(from.y)][RoundToInt(from.x)]; }

    const Sprite& mSprite;
    bool mWasWalkedEast[GridSide + 1][GridSide + 1] = {};
};

/// Appends the first point, and those before the last that are needed to stay within the tolerance.
void AppendSimplified(std::span<const Vec2> points, Path2D& kept) {
    const Vec2 along = Normalized(points.back() - points.front());
    const auto offLine = [&](const Vec2& point) {
        const Vec2 offset = point - points.front();
        return glm::length(offset - along * glm::dot(offset, along));
    };
    const auto farthest = std::ranges::max_element(points, {}, offLine);
    if (offLine(*farthest) <= Tolerance) return kept.push_back(points.front());
    AppendSimplified({points.begin(), farthest + 1}, kept);
    AppendSimplified({farthest, points.end()}, kept);
}

}  // namespace

std::vector<Path2D> TraceOutline(const Sprite& sprite) {
    OpacityGrid grid(sprite);
    std::vector<Path2D> outline;
    for (int cell = 0; cell < GridSide * GridSide; ++cell) {
        Path2D stairs = grid.WalkFrom({cell % GridSide, cell / GridSide});
        if (stairs.empty()) continue;
        stairs.push_back(stairs.front());

        Path2D path;
        AppendSimplified(stairs, path);
        for (Vec2& point : path) point = (point / float{GridSide} - sprite.Pivot()) * sprite.Size();
        if (path.size() >= 3) outline.push_back(std::move(path));
    }
    return outline;
}

}  // namespace Engine
