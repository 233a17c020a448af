/*
 * Turns a sprite's settings into vertices and triangles, for flat shapes and for sections of a
 * sphere. Circles, rings and rectangles are first written into Texels and then go through
 * CreateMesh like texels set by hand; a sphere skips the texels and records its vertices in
 * mSphereGrid. Both ways run between PrepareMeshForCreating, which empties the working lists, and
 * FinishMesh, which hands them to the mesh. Vertices come before triangles: texel i becomes vertex
 * i, and a sphere's triangles are read from the grid.
 */
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Texture.h"
#include "framework/Common/Toolkit/Maths.h"
#include "framework/Visuals/Meshes/MeshSprite.h"

namespace Corvand::Visuals {

using Engine::Vec2;
using Engine::Vec3;

namespace {

constexpr int RectangleResolution = 2;
constexpr float FullTurn = 360;
constexpr float HalfTurn = 180;

// A whole of 0 gives 0, where a circle of resolution 0 would otherwise divide by zero.
float Share(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

/// The point that lies `step` of `steps` along an arc of the unit circle, with y downwards.
Vec2 PointOnArc(float firstAngle, float lastAngle, int step, int steps) {
    float sweep = Common::Toolkit::GetAngle360(lastAngle - firstAngle);
    if (sweep == 0) sweep = FullTurn;
    // The remainder makes a closed shape end exactly where it began.
    const float angle = glm::radians(firstAngle + std::fmod(sweep * Share(step, steps), FullTurn));
    // Angle 0 lies at the left, and a positive sine points down. With four steps from 0 to 360,
    // step 1 is at 90 degrees and gives (0, 1), the lowest point.
    return {-std::cos(angle), std::sin(angle)};
}

Vec2 CornerOfSquare(int step) {
    const std::array<Vec2, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    return corners[step % corners.size()];
}

Common::MinMaxRange AnglesUpTo(float limit, float min, float max) {
    return {Engine::Clamp(min, 0.0f, limit), Engine::Clamp(max, 0.0f, limit)};
}

}  // namespace

void MeshSprite::CreateMesh() {
    if (FaceType == FaceTypes::Sphere) {
        // The arguments are copies, which matters because CreateSphere writes to the same
        // settings.
        return CreateSphere(SphereHorizontalResolution, SphereVerticalResolution, SphereUVIsFlat,
                            SphereHorizontalAngle.Min(), SphereHorizontalAngle.Max(), SphereVerticalAngle.Min(),
                            SphereVerticalAngle.Max(), Vec3(VerticesScale, VerticesScale.x), VerticesOffset,
                            TexelsOffset, TexelsScale);
    }
    if (Texels.size() < 3) return;
    PrepareMeshForCreating();
    AddTexelVertices();
    AddTexelTriangles();
    FinishMesh();
}

void MeshSprite::CreateCircleOrBand(int resolution, float firstAngle, float lastAngle, const Vec3& texelSizeRatio,
                                    const Vec2& texelOffsetRatio, const Vec2& uvOffset, const Vec2& uvSize) {
    const Vec2 center = texelOffsetRatio * TextureSizeForTexels;
    const Vec2 outer = Vec2(texelSizeRatio) * TextureSizeForTexels * 0.5f;
    // The thickness is a share of the width on both axes, and the limit of 0 stops the inner edge
    // from crossing the centre. For a size of 200 by 100 and ratios of 1, 1 and 0.3, outer is
    // (100, 50) and inner is (40, 0), not (40, -10).
    const Vec2 inner = glm::max(outer - texelSizeRatio.z * TextureSizeForTexels.x, 0.0f);
    const bool isBand = FaceType == FaceTypes::Band;
    const bool isRectangle = resolution == RectangleResolution;
    // Only a band needs a rectangle's first corner again.
    const int steps = isRectangle ? (isBand ? 4 : 3) : std::min(resolution, MaxResolution);

    Texels.clear();
    UVs.clear();
    for (int step = 0; step <= steps; ++step) {
        const Vec2 direction = isRectangle ? CornerOfSquare(step) : PointOnArc(firstAngle, lastAngle, step, steps);
        Texels.push_back(center + outer * direction);
        if (!isBand) continue;
        // Outer points get the even indices and inner points the odd ones; AddTexelTriangles
        // counts on that.
        Texels.push_back(center + inner * direction);
        UVs.push_back(uvOffset + uvSize * Vec2(0, Share(step, steps)));
        UVs.push_back(uvOffset + uvSize * Vec2(1, Share(step, steps)));
    }
    // FaceType decides how CreateMesh joins the points, so it has to be Convex or Band before the
    // call.
    CreateMesh();
}

void MeshSprite::CreateCircle(int resolution, float firstAngle, float lastAngle, const Vec3& texelSizeRatio,
                              const Vec2& texelOffsetRatio) {
    CreateCircleOrBand(resolution, firstAngle, lastAngle, texelSizeRatio, texelOffsetRatio, Vec2(0), Vec2(1));
}

void MeshSprite::CreateSphere(int xResolution, int yResolution, bool uvIsFlat, float xMin, float xMax, float yMin,
                              float yMax, Vec3 radius, Vec3 offset, Vec2 uvOffset, Vec2 uvSize) {
    FaceType = FaceTypes::Sphere;
    SphereHorizontalAngle = AnglesUpTo(FullTurn, xMin, xMax);
    // A range from 0 to 0 would have no width, so it stands for the whole circle.
    if (SphereHorizontalAngle == Common::MinMaxRange(0)) SphereHorizontalAngle.RangeMax = FullTurn;
    SphereVerticalAngle = AnglesUpTo(HalfTurn, yMin, yMax);
    // With a single column, a closed row would end on the vertex where its only cell began.
    SphereHorizontalResolution = Engine::Clamp(xResolution, 2, MaxResolution);
    SphereVerticalResolution = Engine::Clamp(yResolution, 2, MaxResolution);
    SphereUVIsFlat = uvIsFlat;
    TexelsOffset = uvOffset;
    TexelsScale = uvSize;
    VerticesScale = radius;
    VerticesOffset = offset;

    PrepareMeshForCreating();
    mSphereGrid.clear();
    // Resolutions of 4 across and 2 down make three rows of five grid entries. On a whole sphere
    // these stand for six vertices: one at each pole and four between.
    for (int row = 0; row <= SphereVerticalResolution; ++row) AddSphereRow(row, radius);
    AddSphereTriangles();
    FinishMesh();
}

Vec2 MeshSprite::TexelSpaceSize() {
    std::shared_ptr<Engine::Texture> texture = GetShaderTex(ShaderProps::MainTex);
    // The renderer gets the default material only when the mesh is finished.
    const auto material = DefaultMaterial ? DefaultMaterial : Material();
    if (!texture && material) texture = material->MainTexture();

    const Vec2 realSize = texture ? Vec2(texture->Size()) : Vec2(1);
    // Chosen for each axis: (512, 0) with a texture of 256 by 128 gives (512, 128).
    return glm::mix(realSize, TextureSizeForTexels, glm::greaterThan(TextureSizeForTexels, Vec2(0)));
}

void MeshSprite::AddTexelVertices() {
    Vec2 min = Texels.front();
    Vec2 max = min;
    for (const Vec2& texel : Texels) {
        min = glm::min(min, texel);
        max = glm::max(max, texel);
    }
    const Vec2 pivot = min + (max - min) * Pivot;
    const Vec2 size = TexelSpaceSize();

    for (std::size_t i = 0; i < Texels.size(); ++i) {
        const Vec2 fromPivot = Texels[i] - pivot;
        // Texels count downwards and the mesh upwards, so y changes its sign. In a box from (0, 0)
        // to (200, 100) with the pivot in the middle and 100 texels per unit, texel (0, 0) lands
        // at (-1, 0.5) before the scale and the offset.
        const Vec2 position = Vec2(fromPivot.x, -fromPivot.y) / TexelsPerUnit * VerticesScale;
        const Vec2 fromTopLeft = (TexelsOffset + pivot + fromPivot * TexelsScale) / size;
        AddVertex(Vec3(position, 0) + VerticesOffset, i < UVs.size() ? UVs[i] : Vec2(fromTopLeft.x, 1 - fromTopLeft.y));
    }
    if (HasColorOnVertices) mColors.assign(mVertices.size(), Color());
}

void MeshSprite::AddTexelTriangles() {
    const int count = static_cast<int>(Texels.size());
    if (FaceType == FaceTypes::Convex) {
        // A zig-zag from both ends, whose triangles are less thin than a fan's.
        for (int next = 1, last = count - 1; next < last; ++next, --last) {
            // Six texels give 0 1 5, 1 4 5, 1 2 4 and 2 3 4. With an odd count the next check
            // drops a last triangle that would have the same corner twice.
            AddTriangle(next - 1, next, last);
            if (next < last - 1) AddTriangle(next, last - 1, last);
        }
    } else if (FaceType == FaceTypes::Concave) {
        for (int first = 0; first + 2 < count; first += 3) AddTriangle(first, first + 1, first + 2);
    } else {
        // Each outer and inner pair forms a quad with the next pair: six texels give 1 0 2, 1 2 3,
        // 3 2 4 and 3 4 5.
        for (int inner = 1; inner + 1 < count; inner += 2) {
            AddTriangle(inner, inner - 1, inner + 1);
            if (inner + 2 < count) AddTriangle(inner, inner + 1, inner + 2);
        }
    }
}

void MeshSprite::AddSphereRow(int row, const Vec3& radius) {
    const bool isPole = (row == 0 && SphereVerticalAngle.Min() == 0) ||
                        (row == SphereVerticalResolution && SphereVerticalAngle.Max() == HalfTurn);
    const bool isClosed = SphereHorizontalAngle.Size() == FullTurn;
    const float down = Share(row, SphereVerticalResolution);
    const float polar = glm::radians(SphereVerticalAngle.GetValue(down));
    const int firstVertex = static_cast<int>(mVertices.size());

    for (int column = 0; column <= SphereHorizontalResolution; ++column) {
        // A pole is one vertex for the whole row, and a closed row ends on its first vertex. The
        // grid still gets an entry for each column, because AddSphereTriangles finds vertices by
        // row and column.
        if ((isPole && column > 0) || (isClosed && column == SphereHorizontalResolution)) {
            mSphereGrid.push_back(firstVertex);
            continue;
        }
        const float across = Share(column, SphereHorizontalResolution);
        const float azimuth = glm::radians(SphereHorizontalAngle.GetValue(across));
        const Vec3 direction(std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth));
        const Vec2 place = SphereUVIsFlat ? (Vec2(direction) + 1.0f) / 2.0f : Vec2(across, down);
        mSphereGrid.push_back(
            AddVertex(VerticesOffset + radius * direction, TexelsOffset + TexelsScale * (1.0f - place)));
    }
}

void MeshSprite::AddSphereTriangles() {
    const int rowLength = SphereHorizontalResolution + 1;
    for (int row = 0; row < SphereVerticalResolution; ++row) {
        const auto upper = std::span(mSphereGrid).subspan(static_cast<std::size_t>(row) * rowLength);
        const auto lower = upper.subspan(rowLength);
        for (int column = 0; column < SphereHorizontalResolution; ++column) {
            const int next = column + 1;
            // At a pole one side of the cell is a point.
            if (upper[column] != upper[next]) AddTriangle(upper[column], lower[column], upper[next]);
            if (lower[column] != lower[next]) AddTriangle(upper[next], lower[column], lower[next]);
        }
    }
}

}  // namespace Corvand::Visuals
