/*
 * Builds meshes through MeshSprite and checks their vertices, texture coordinates, triangles,
 * normals and colours. Most tests load one object from scene text with Load, change the sprite's
 * public fields and call CreateMesh, or call a shape generator that stores its input in those
 * fields and builds at once. Other tests assemble a mesh by hand, count allocations, follow the
 * mesh's lifetime and draw a frame. Fields keep their values between calls, so later steps in a
 * test depend on earlier ones.
 */
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "framework/Common/Toolkit/Destruction.h"
#include "framework/Visuals/Meshes/MeshSprite.h"
#include "tests/Support/AllocationCounter.h"
#include "tests/Support/Drawing.h"
#include "tests/framework/Visuals/CameraSceneTest.h"

using Corvand::Visuals::MeshSprite;
using Engine::Color;
using Engine::Vec2;
using Engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;
using testing::SizeIs;

namespace {

const std::string Square = "Texels: [[0, 0], [100, 0], [100, 100], [0, 100]]";

class MeshSpriteTest : public Testing::CameraSceneTest {
protected:
    // The first argument goes inside the MeshSprite's braces, the second adds further entries to
    // the same object, such as a MeshRenderer. The returned reference points into the loaded
    // scene.
    MeshSprite& Load(const std::string& fields, const std::string& beside = "") {
        Start("  - { name: Shape, MeshSprite: { " + fields + " }, " + beside + " }");
        return ComponentAt<MeshSprite>("Shape");
    }
};

TEST_F(MeshSpriteTest, CutsItsTexelsOutOfTheDefaultMaterialsTexture) {
    MeshSprite& sprite = Load(Square + ", DefaultMaterial: { _MainTex: { File: Visuals/Square.svg, Size: 100 } }");
    const Engine::Mesh& mesh = *sprite.Mesh();

    // Texel y grows downwards and mesh y upwards. With the pivot in the middle and 100 texels per
    // unit, texel (0, 0) becomes ((0 - 50) / 100, (50 - 0) / 100) = (-0.5, 0.5), and its v is 1 -
    // 0 / 100 = 1.
    EXPECT_THAT(mesh.Vertices(), ElementsAre(IsNear(-0.5f, 0.5f, 0), IsNear(0.5f, 0.5f, 0), IsNear(0.5f, -0.5f, 0),
                                             IsNear(-0.5f, -0.5f, 0)));
    EXPECT_THAT(mesh.UVs(), ElementsAre(IsNear(0, 1), IsNear(1, 1), IsNear(1, 0), IsNear(0, 0)));
    EXPECT_THAT(mesh.Triangles(), ElementsAre(0, 1, 3, 1, 2, 3));
    EXPECT_THAT(mesh.Normals(), testing::Each(IsNear(0, 0, -1)));
    EXPECT_EQ(mesh.Name(), "Shape-mesh");
    EXPECT_EQ(sprite.MeshRenderer()->Material(), sprite.DefaultMaterial);
}

TEST_F(MeshSpriteTest, PlacesVerticesAndTextureCoordinatesApart) {
    MeshSprite& sprite = Load(Square + R"(, Pivot: [0.25, 1], TexelsPerUnit: 50, VerticesScale: [2, 3],
        VerticesOffset: [10, 20, 30], TextureSizeForTexels: [200, 0], TexelsOffset: [5, 7], TexelsScale: 0.5,
        MainTex: { File: Visuals/Square.svg, Size: 100 }, DefaultMaterial: Sprite, UVs: [[9, 9]])");

    // The pivot is texel (25, 100). For texel (100, 0), x is 10 + (100 - 25) / 50 * 2 = 13 and y
    // is 20 + (100 - 0) / 50 * 3 = 26.
    EXPECT_THAT(sprite.GetVertices()[1], IsNear(13, 26, 30));
    EXPECT_THAT(sprite.GetUVs()[0], IsNear(9, 9));
    // Texels scale about the pivot and are then offset: u uses 25 + 75 * 0.5 + 5 = 67.5 and v uses
    // 100 - 100 * 0.5 + 7 = 57. The height given as 0 falls back to the texture's 100. Only the
    // first UV is listed, so this one is computed.
    EXPECT_THAT(sprite.GetUVs()[1], IsNear(67.5f / 200, 1 - 0.57f));

    // Stored coordinates no longer follow the texels. Without this call, moving texel 1 to x = 60
    // would change its u from 67.5 / 200 to 47.5 / 200.
    sprite.StoreUVs();
    sprite.Texels[1] = {60, 0};
    sprite.HasComplexUVs = sprite.HasColorOnVertices = true;
    sprite.SetColor({1, 0, 0, 1});
    sprite.CreateMesh();
    EXPECT_THAT(sprite.Mesh()->WideUVs(0)[1], IsNear(67.5f / 200, 1 - 0.57f, 0, 0));
    EXPECT_THAT(sprite.Mesh()->WideUVs(1), SizeIs(4));
    EXPECT_EQ(sprite.Mesh()->Colors(), std::vector(4, Color{1, 0, 0, 1}));

    // A rebuild has to clear the extra channels, not just stop writing them.
    sprite.HasComplexUVs = sprite.HasColorOnVertices = false;
    sprite.CreateMesh();
    EXPECT_THAT(sprite.Mesh()->WideUVs(1), IsEmpty());
    EXPECT_THAT(sprite.Mesh()->Colors(), IsEmpty());
}

TEST_F(MeshSpriteTest, JoinsTexelsByFaceTypeAndVisibility) {
    using enum MeshSprite::FaceTypes;
    using enum MeshSprite::FaceVisibilities;
    const struct {
        MeshSprite::FaceTypes Type;
        MeshSprite::FaceVisibilities Visibility;
        int TexelCount;
        // Convex shapes are cut alternately from both ends, and back faces swap the last two
        // indices of each triangle. Concave takes whole triples, so 8 texels give two triangles
        // and two texels are left over. A band's odd fifth texel adds one triangle. The order of
        // the cases matters, as the last one expects the triangles of the one before it.
        std::vector<int> Triangles;
    } cases[] = {
        {Convex, Front, 5, {0, 1, 4, 1, 3, 4, 1, 2, 3}}, {Convex, Back, 4, {0, 3, 1, 1, 3, 2}},
        {Concave, Front, 8, {0, 1, 2, 3, 4, 5}},         {Concave, Both, 6, {0, 1, 2, 3, 4, 5, 0, 2, 1, 3, 5, 4}},
        {Band, Front, 5, {1, 0, 2, 1, 2, 3, 3, 2, 4}},   {Band, Front, 4, {1, 0, 2, 1, 2, 3}},
        {Convex, Front, 2, {1, 0, 2, 1, 2, 3}},  // Too few: the last mesh stays.
    };
    MeshSprite& sprite = Load("");
    for (const auto& each : cases) {
        sprite.FaceType = each.Type;
        sprite.FaceVisibility = each.Visibility;
        sprite.Texels.resize(each.TexelCount);
        sprite.CreateMesh();
        EXPECT_EQ(sprite.Mesh()->Triangles(), each.Triangles);
    }
}

TEST_F(MeshSpriteTest, GeneratesCirclesArcsAndRectangles) {
    MeshSprite& sprite = Load("TextureSizeForTexels: [100, 200]");
    // Equal angles mean a full turn, the same as 0 to 360. Eight steps need nine texels, the last
    // lying on the first. Size 1 spans the whole texture, so the half-size is (50, 100) around the
    // centre (50, 100).
    for (const float lastAngle : {0.0f, 360.0f}) {
        sprite.CreateCircle(8, 0, lastAngle, {1, 1, 0}, {0.5f, 0.5f});
        ASSERT_THAT(sprite.Texels, SizeIs(9));
        EXPECT_THAT(sprite.Texels[2], IsNear(50, 200));
        EXPECT_EQ(sprite.Texels.back(), Vec2(0, 100));
    }
    // A resolution of 2 gives the four corners of a rectangle instead of a flat line.
    sprite.CreateCircle(2, 0, 0, {1, 0.5f, 0}, {});
    EXPECT_THAT(sprite.Texels, ElementsAre(IsNear(-50, -50), IsNear(50, -50), IsNear(50, 50), IsNear(-50, 50)));
    EXPECT_THAT(sprite.UVs, IsEmpty());

    sprite.FaceType = MeshSprite::FaceTypes::Band;
    // The last angle is below the first, so the sweep runs on from 270 to 450 in three steps of
    // 60. Texels come in pairs, outer then inner, so index 2 is the outer point at 330 degrees.
    sprite.CreateCircleOrBand(3, 270, 90, {1, 1, 0.6f}, {}, {1, 2}, {3, 6});
    EXPECT_THAT(sprite.Texels[2], IsNear(-43.301f, -50));
    // The thickness is 0.6 * 100 = 60 texels on both axes. The inner half-size is therefore 50 -
    // 60, held at 0, by 100 - 60 = 40, and 40 * sin(330) = -20.
    EXPECT_THAT(sprite.Texels[3], IsNear(0, -20)) << "the inner half-width stops at 0";
    // From the offset (1, 2) and size (3, 6): the inner edge has u = 1 + 3, and one of three steps
    // gives v = 2 + 6 / 3.
    EXPECT_THAT(sprite.GetUVs()[3], IsNear(4, 4));

    sprite.CreateCircle(2, 0, 0, {1, 1, 0.1f}, {});
    // Four corners plus the repeated first one make five pairs.
    ASSERT_THAT(sprite.Texels, SizeIs(10));
    EXPECT_THAT(sprite.Texels[9], IsNear(-40, -90));
    EXPECT_THAT(sprite.UVs[7], IsNear(1, 0.75f));

    // A resolution below 1 leaves the previous ten vertices in place, while a huge one is cut to
    // MaxResolution.
    for (const int resolution : {0, -1}) sprite.CreateCircle(resolution, 0, 0, Vec3(1), {});
    EXPECT_EQ(sprite.Mesh()->VertexCount(), 10);
    sprite.CreateCircle(std::numeric_limits<int>::max(), 0, 0, Vec3(1), {});
    EXPECT_EQ(sprite.Mesh()->VertexCount(), 2 * (MeshSprite::MaxResolution + 1));
}

TEST_F(MeshSpriteTest, AWholeSphereSharesItsPolesAndSeamAndFacesOutwards) {
    MeshSprite& sprite = Load("FaceType: Sphere, SphereHorizontalResolution: 1, SphereVerticalResolution: 1");
    // A resolution of 1 is raised to 2 both ways, leaving two poles and one ring of two vertices.
    EXPECT_THAT(sprite.GetVertices(),
                ElementsAre(IsNear(0, 1, 0), IsNear(0, 0, 1), IsNear(0, 0, -1), IsNear(0, -1, 0)));

    sprite.CreateSphere(8, 4, false, 0, 0, -10, 200, Vec3(2), {}, {}, Vec2(1));
    const Engine::Mesh& mesh = *sprite.Mesh();
    // The range -10 to 200 is held to pole-to-pole. Four steps then leave three rings of eight
    // between two single poles, joined by two caps of 8 triangles and two belts of 16.
    EXPECT_EQ(mesh.VertexCount(), 2 + 3 * 8);
    EXPECT_THAT(mesh.Triangles(), SizeIs(3 * (2 * 8 + 2 * 16)));
    // On a sphere of radius 2 a perfect outward normal gives 2; an inward one would be negative.
    for (int i = 0; i < mesh.VertexCount(); ++i) EXPECT_GT(glm::dot(mesh.Normals()[i], mesh.Vertices()[i]), 1.9f);
}

TEST_F(MeshSpriteTest, ASphereSectionCanBeRebuiltFromWhatItStored) {
    MeshSprite& sprite = Load("");
    sprite.CreateSphere(3, 2, false, 0, 90, 90, 135, {2, 3, 5}, {10, 0, 0}, {1, 1}, {3, 2});
    // An open section shares no seam or pole, so it has (3 + 1) * (2 + 1) vertices.
    ASSERT_THAT(sprite.GetVertices(), SizeIs(12));
    EXPECT_THAT(sprite.GetVertices()[0], IsNear(10, 0, 5));
    EXPECT_THAT(sprite.GetVertices()[11], IsNear(11.414f, -2.121f, 0));
    // Vertex 5 is one step along in the middle row. u runs backwards, 1 + 3 * (1 - 1 / 3) = 3, and
    // v is 1 + 2 / 2 = 2.
    EXPECT_THAT(sprite.GetUVs()[5], IsNear(3, 2));

    sprite.SphereUVIsFlat = true;
    sprite.CreateMesh();
    // In flat mode z takes the x radius, 2, in place of 5.
    EXPECT_THAT(sprite.GetVertices()[0], IsNear(10, 0, 2));
    EXPECT_THAT(sprite.GetUVs()[3], IsNear(1, 2));
}

TEST_F(MeshSpriteTest, IsAssembledByHandEvenBeforeItHasLoaded) {
    Build("  - { name: Shape, MeshSprite: { HasColorOnVertices: true, DefaultMaterial: Sprite, " + Square + " } }");
    auto& sprite = ComponentAt<MeshSprite>("Shape");
    const Vec3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0), d(1, 1, 0), far(9);
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white = Color::White();

    sprite.PrepareMeshForCreating();
    // Each add returns the index of its first vertex, which the Change methods take later. The
    // quad stores its corners as a, b, d, c, so that they run round the edge.
    EXPECT_EQ(sprite.AddQuadToMesh(a, b, c, d, {1, 2}, {3, 4}, red, green, blue, white), 0);
    EXPECT_EQ(sprite.AddTriangleToMesh(a, b, c, {5, 6}, {7, 8}, green), 4);
    sprite.FinishMesh();
    // The object loads only now. The scene's Square would give four vertices, so the seven found
    // below show that the handmade mesh was kept.
    Step();
    const Engine::Mesh& mesh = *sprite.Mesh();
    EXPECT_THAT(mesh.Vertices(), ElementsAre(a, b, d, c, a, b, c));
    EXPECT_THAT(mesh.Colors(), ElementsAre(red, green, white, blue, green, green, green));
    EXPECT_EQ(mesh.UVs(), (std::vector<Vec2>{{1, 2}, {3, 2}, {3, 4}, {1, 4}, {5, 6}, {7, 6}, {5, 8}}));
    EXPECT_THAT(mesh.Triangles(), ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6));

    sprite.ChangeQuadVerticesOnMesh(0, d, c, b, a);
    sprite.ChangeTriangleVerticesOnMesh(4, a, c, b);
    // A quad at 4 would need vertices 4 to 7, but only 0 to 6 exist. The largest int would
    // overflow if the range check added to it.
    for (const int outside : {-1, 4, std::numeric_limits<int>::max()}) {
        sprite.ChangeQuadVerticesOnMesh(outside, far, far, far, far);
    }
    sprite.ChangeTriangleVerticesOnMesh(5, far, far, far);
    sprite.RefreshMeshVertices();
    EXPECT_THAT(mesh.Vertices(), ElementsAre(d, c, a, b, a, c, b));
    // Swapping b and c reversed the triangle's winding, so the refresh must recompute normals as
    // well as positions.
    EXPECT_THAT(mesh.Normals()[4], IsNear(0, 0, -1));
}

TEST_F(MeshSpriteTest, RebuildsWithoutAllocatingAndFreesItsMeshWhenDestroyed) {
    MeshSprite& sprite = Load("FaceType: Sphere, FaceVisibility: Both, DefaultMaterial: Sprite");
    // This build lets the buffers reach full size before counting begins.
    sprite.CreateMesh();
    const Testing::AllocationCounter allocations;
    sprite.CreateMesh();
    sprite.RefreshMeshVertices();
    EXPECT_EQ(allocations.Count(), 0);

    // A weak pointer watches the mesh without keeping it alive.
    const std::weak_ptr mesh = sprite.Mesh();
    Corvand::Common::Toolkit::DestroyComponent(&sprite);
    Step();
    EXPECT_TRUE(mesh.expired());
}

TEST_F(MeshSpriteTest, IsDrawnInItsColourWithItsRenderersOwnMaterial) {
    Testing::Drawing drawing;
    // Zero texels per unit must still give a visible shape.
    MeshSprite& sprite = Load(Square + ", IsCreatingAtStart: false, TexelsPerUnit: 0, Color: '#FF8000'",
                              "MeshRenderer: { Material: Sprite }");
    EXPECT_EQ(sprite.Mesh(), nullptr);
    sprite.ConstructMesh();
    EXPECT_THAT(drawing.Draw().At(20, 20), Testing::IsColor(255, 128, 0));
}

}  // namespace
