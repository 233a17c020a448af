/*
 * Turns a sprite into a mesh of quads by cutting each axis on its own and crossing the results.
 * CutAxis yields the strips of one axis, with positions measured from the pivot and UVs as shares
 * of the texture. Build then makes one quad for each pair of row and column, up to nine for a
 * sliced sprite.
 */
#include "engine/Rendering/SpriteMesh.h"

namespace Engine {
namespace {

/// Along one axis. Beyond it the tiles grow, so that a wild size cannot exhaust the memory.
constexpr int MaxTiles = 256;

}  // namespace

void SpriteMesh::Build(const Sprite& sprite, SpriteDrawMode mode, const Vec2& size) {
    for (const int axis : {0, 1}) CutAxis(mStrips[axis], sprite, axis, mode, size[axis]);

    mVertices.clear();
    mUVs.clear();
    mTriangles.clear();
    for (const Strip& row : mStrips[1]) {
        for (const Strip& column : mStrips[0]) {
            // Quads share no vertices, because at a joint between tiles one position needs two
            // UVs.
            const int first = static_cast<int>(mVertices.size());
            for (const Vec2i& corner : {Vec2i(0, 0), Vec2i(0, 1), Vec2i(1, 1), Vec2i(1, 0)}) {
                mVertices.emplace_back(column.Position[corner.x], row.Position[corner.y], 0);
                mUVs.emplace_back(column.UV[corner.x], row.UV[corner.y]);
            }
            mTriangles.insert(mTriangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    mMesh.SetVertices(mVertices);
    mMesh.SetUVs(mUVs);
    mMesh.SetTriangles(mTriangles);
}

void SpriteMesh::CutAxis(std::vector<Strip>& strips, const Sprite& sprite, int axis, SpriteDrawMode mode, float size) {
    const float length = std::abs(size);
    const float pixels = sprite.Rect().Size()[axis];
    strips.clear();
    // Distances run from the sprite's start, in world units and in pixels. A negative size mirrors.
    const auto add = [&](const Vec2& distances, const Vec2& texels) {
        if (!(distances.y > distances.x)) return;
        // With a pivot of 0.5 and a length of 2, distances 0 to 2 become -1 to 1, or 1 to -1 for a
        // size of -2.
        strips.push_back({(distances - sprite.Pivot()[axis] * length) * glm::sign(size),
                          (texels + sprite.Rect().Min()[axis]) / static_cast<float>(sprite.Texture()->Size()[axis])});
    };

    const Vec2 border =
        mode == SpriteDrawMode::Simple ? Vec2() : Vec2(sprite.Border()[axis], sprite.Border()[axis + 2]);
    // Borders that do not fit shrink together.
    Vec2 ends = border / sprite.PixelsPerUnit();
    // Borders of 1 and 3 on a length of 2 become 0.5 and 1.5, which leaves no middle.
    if (ends.x + ends.y > length) ends *= length / (ends.x + ends.y);
    const Vec2 middle(ends.x, length - ends.y), middleTexels(border.x, pixels - border.y);

    add({0, middle.x}, {0, middleTexels.x});
    const float span = middle.y - middle.x, naturalTile = (middleTexels.y - middleTexels.x) / sprite.PixelsPerUnit();
    // Where the borders leave no texels between them, even Tiled falls back to one stretched
    // piece.
    const float tile = mode == SpriteDrawMode::Tiled && naturalTile > 0 ? std::max(naturalTile, span / MaxTiles) : span;
    for (int i = 0; i < MaxTiles && static_cast<float>(i) * tile < span; ++i) {
        const float start = middle.x + static_cast<float>(i) * tile;
        const float end = std::min(middle.x + static_cast<float>(i + 1) * tile, middle.y);
        // A span of 2.5 with tiles of 1 ends in a half tile, which takes the first half of the
        // middle texels instead of squeezing them all in.
        add({start, end}, {middleTexels.x, Lerp(middleTexels.x, middleTexels.y, (end - start) / tile)});
    }
    add({middle.y, length}, {middleTexels.y, pixels});
}

}  // namespace Engine
