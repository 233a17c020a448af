#pragma once

#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/Sprite.h"

namespace Engine {

/// Simple stretches all of a sprite. The other two keep its borders, and stretch or repeat what lies between them.
enum class SpriteDrawMode { Simple, Sliced, Tiled };
constexpr auto NamesOf(SpriteDrawMode) {
    return std::array{"Simple", "Sliced", "Tiled"};
}

/// Lays a sprite over `size` world units around its pivot. It keeps its working lists, for reuse.
class SpriteMesh {
public:
    void Build(const Sprite& sprite, SpriteDrawMode mode, const Vec2& size);
    const Mesh& Built() const { return mMesh; }

private:
    /// One column or row: from where to where in the world (x to y), and in the texture.
    struct Strip {
        Vec2 Position;
        Vec2 UV;
    };

    static void CutAxis(std::vector<Strip>& strips, const Sprite& sprite, int axis, SpriteDrawMode mode, float size);

    std::array<std::vector<Strip>, 2> mStrips;
    std::vector<Vec3> mVertices;
    std::vector<Vec2> mUVs;
    std::vector<int> mTriangles;
    Mesh mMesh;
};

}  // namespace Engine
