#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/Common/MinMaxRange.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Corvand::Visuals {

/// A sprite that builds its own mesh: a shape traced on its texture, a circle or ring, a section of a sphere, or quads
/// and triangles added by hand. It adds the mesh filter and renderer that it needs. See docs/meshes.md.
class MeshSprite : public AnySprite {
public:
    /// How the texels are joined into triangles.
    enum class FaceTypes {
        Convex,   ///< They run round the outline.
        Concave,  ///< Every three are one triangle.
        Band,     ///< They alternate between the two edges of a strip.
        Sphere,   ///< They are not used.
    };
    friend constexpr auto NamesOf(FaceTypes) { return std::array{"Convex", "Concave", "Band", "Sphere"}; }

    enum class FaceVisibilities { Front, Back, Both };
    friend constexpr auto NamesOf(FaceVisibilities) { return std::array{"Front", "Back", "Both"}; }

    /// A circle, and each direction of a sphere, gets no more segments than this.
    static constexpr int MaxResolution = 2048;

    std::vector<Engine::Vec2> Texels;   ///< In pixels from the texture's top left.
    Engine::Vec2 TextureSizeForTexels;  ///< An axis that is not positive takes the real texture's size.
    Engine::Vec2 TexelsOffset;          ///< Moves the texture coordinates, not the vertices.
    Engine::Vec2 TexelsScale{1};        ///< Scales the texture coordinates about the pivot.
    float TexelsPerUnit = 100;
    Engine::Vec2 VerticesScale{1};
    Engine::Vec3 VerticesOffset;
    Engine::Vec2 Pivot{0.5f};       ///< The origin's place in the box around the texels, from its top left.
    std::vector<Engine::Vec2> UVs;  ///< One for each texel; those that are missing are computed.
    bool HasColorOnVertices = false;
    bool HasComplexUVs = false;  ///< Two channels of four floats instead of one of two.
    FaceTypes FaceType = FaceTypes::Convex;
    FaceVisibilities FaceVisibility = FaceVisibilities::Front;

    Common::MinMaxRange SphereHorizontalAngle{0, 360};  ///< Degrees from the forward axis towards the right.
    Common::MinMaxRange SphereVerticalAngle{0, 180};    ///< Degrees down from the top.
    int SphereHorizontalResolution = 0;
    int SphereVerticalResolution = 0;
    bool SphereUVIsFlat = false;  ///< The texture is projected along z instead of wrapped round.

    bool IsCreatingAtStart = true;

    // Both are null until the first build.
    Engine::MeshRenderer* MeshRenderer() const;
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return mMesh; }

    /// Builds from the settings. With fewer than three texels the last mesh stays.
    void CreateMesh();
    /// The same, and then writes the shader's properties and the colour again.
    void ConstructMesh();

    /// Replaces the texels by an ellipse, or with the face type Band by a ring, and builds it.
    ///
    /// The ratios are shares of TextureSizeForTexels: the width, the height and the ring's thickness, and the centre.
    /// Angles are degrees anticlockwise from the left; two that are whole turns apart close the shape. A resolution
    /// of 2 gives a rectangle. A ring's texture runs across it in u and along it in v.
    void CreateCircleOrBand(int resolution, float firstAngle, float lastAngle, const Engine::Vec3& texelSizeRatio,
                            const Engine::Vec2& texelOffsetRatio, const Engine::Vec2& uvOffset,
                            const Engine::Vec2& uvSize);
    void CreateCircle(int resolution, float firstAngle, float lastAngle, const Engine::Vec3& texelSizeRatio,
                      const Engine::Vec2& texelOffsetRatio);
    /// Also stores its arguments in the settings, but for the radius along z: CreateMesh takes the one along x.
    void CreateSphere(int xResolution, int yResolution, bool uvIsFlat, float xMin, float xMax, float yMin, float yMax,
                      Engine::Vec3 radius, Engine::Vec3 offset, Engine::Vec2 uvOffset, Engine::Vec2 uvSize);
    /// Keeps the texture coordinates that were built, so that moving the texels no longer changes them.
    void StoreUVs();

    // Building by hand: prepare, add, finish. Each Add returns the index of its first vertex. The corner p10 lies along
    // u from p00, and p01 along v; u0 and u1 are the texture coordinates of p00 and p11.

    void PrepareMeshForCreating();
    int AddQuadToMesh(Engine::Vec3 p00, Engine::Vec3 p10, Engine::Vec3 p01, Engine::Vec3 p11, Engine::Vec2 u0,
                      Engine::Vec2 u1, Engine::Color color);
    int AddQuadToMesh(Engine::Vec3 p00, Engine::Vec3 p10, Engine::Vec3 p01, Engine::Vec3 p11, Engine::Vec2 u0,
                      Engine::Vec2 u1, Engine::Color c00, Engine::Color c10, Engine::Color c01, Engine::Color c11);
    int AddTriangleToMesh(Engine::Vec3 p00, Engine::Vec3 p10, Engine::Vec3 p01, Engine::Vec2 u0, Engine::Vec2 u1,
                          Engine::Color color);
    int AddTriangleToMesh(Engine::Vec3 p00, Engine::Vec3 p10, Engine::Vec3 p01, Engine::Vec2 u0, Engine::Vec2 u1,
                          Engine::Color c00, Engine::Color c10, Engine::Color c01);
    void FinishMesh();

    // Moving vertices: change, then refresh. An index whose corners do not all exist changes nothing.

    void ChangeQuadVerticesOnMesh(int i, Engine::Vec3 p00, Engine::Vec3 p10, Engine::Vec3 p01, Engine::Vec3 p11);
    void ChangeTriangleVerticesOnMesh(int i, Engine::Vec3 p00, Engine::Vec3 p10, Engine::Vec3 p01);
    void RefreshMeshVertices();

    // The working lists, which every build reuses.

    std::vector<Engine::Vec3>& GetVertices() { return mVertices; }
    std::vector<Engine::Vec2>& GetUVs() { return mUVs; }
    std::vector<Engine::Vec4>& GetUV1s() { return mUV1s; }
    std::vector<Engine::Vec4>& GetUV2s() { return mUV2s; }
    std::vector<Engine::Color>& GetColors() { return mColors; }
    std::vector<int>& GetTriangles() { return mTriangles; }

    static void Describe(Engine::Fields<MeshSprite>& fields);

protected:
    void OnComponentIsLoading() override;
    void OnComponentIsDestroying() override;

private:
    // MeshSprite.cpp
    void RequireMeshComponents();
    int AddVertex(const Engine::Vec3& position, const Engine::Vec2& uv);
    void AddTriangle(int a, int b, int c);
    void ChangeVertices(int first, std::initializer_list<Engine::Vec3> positions);
    void ApplyFaceVisibility();

    // MeshSpriteShapes.cpp
    Engine::Vec2 TexelSpaceSize();
    void AddTexelVertices();
    void AddTexelTriangles();
    void AddSphereRow(int row, const Engine::Vec3& radius);
    void AddSphereTriangles();

    Engine::Handle<Engine::MeshFilter> mMeshFilter;
    Engine::Handle<Engine::MeshRenderer> mMeshRenderer;
    std::shared_ptr<Engine::Mesh> mMesh;

    std::vector<Engine::Vec3> mVertices;
    std::vector<Engine::Vec2> mUVs;
    std::vector<Engine::Vec4> mUV1s;
    std::vector<Engine::Vec4> mUV2s;
    std::vector<Engine::Color> mColors;
    std::vector<int> mTriangles;
    std::vector<int> mSphereGrid;  ///< The vertex at each crossing of a sphere's rows and columns.
};

}  // namespace Corvand::Visuals
