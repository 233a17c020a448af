/*
 * Checks the built-in shapes by their volume, bounds and normals, and checks that a Mesh refuses
 * or drops lists that do not match its vertices. VolumeOf adds up signed tetrahedra between one
 * point and each triangle, so a flipped or missing triangle shows up as a wrong sum.
 */
#include <gtest/gtest.h>

#include "engine/Core/Error.h"
#include "engine/Rendering/Primitives.h"

namespace Engine {
namespace {

/// Positive only when the triangles face outward, and right only when they close the shape.
float VolumeOf(const Mesh& mesh) {
    const std::vector<int>& indices = mesh.Triangles();
    // A shift leaves the volume of a closed shape unchanged, but can change the sum for an open
    // one.
    const auto corner = [&](std::size_t i) { return mesh.Vertices()[indices[i]] + Vec3(1, 2, 3); };
    float volume = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        volume += glm::dot(corner(i), glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 6;
    }
    return volume;
}

TEST(Primitives, SolidsAreClosedFaceOutwardAndFillTheUnitBox) {
    // The edge cube loses 12 * 0.9 * 0.05 * 0.05 / 2 = 0.0135 along its edges and 8 * 5/6 * 0.05 *
    // 0.05 * 0.05 = 0.0008 at its corners, which leaves 0.9857.
    const std::pair<std::shared_ptr<Mesh>, float> cases[] = {
        {Primitives::Cube(), 1},
        {Primitives::EdgeCube(), 0.9857f},
        {Primitives::Sphere(128), Pi / 6},
        {Primitives::Cylinder(128), Pi / 4},
    };
    for (const auto& [mesh, volume] : cases) {
        SCOPED_TRACE(mesh->Name());
        EXPECT_NEAR(VolumeOf(*mesh), volume, 0.001f);
        EXPECT_LT(glm::distance(mesh->Bounds().Size(), Vec3(1)), 1e-5f);
        for (int i = 0; i < mesh->VertexCount(); ++i) ASSERT_GT(glm::dot(mesh->Normals()[i], mesh->Vertices()[i]), 0);
    }
}

TEST(Primitives, EdgeCubeHasOnlyBandAndFaceCoordinatesAndStaysFlatShaded) {
    const std::shared_ptr<Mesh> cube = Primitives::EdgeCube();
    const std::vector<Vec3> flatNormals = cube->Normals();
    cube->RecalculateNormals();

    for (int i = 0; i < cube->VertexCount(); ++i) {
        const Vec3 reach = glm::abs(cube->Vertices()[i]);
        EXPECT_FLOAT_EQ(std::max({reach.x, reach.y, reach.z}), 0.5f);
        // A vertex such as (0.5, 0.45, 0.45) adds up to 1.4; an uncut corner would give 1.5.
        EXPECT_FLOAT_EQ(reach.x + reach.y + reach.z, 0.5f + 2 * 0.45f);
        EXPECT_LT(glm::distance(cube->Normals()[i], flatNormals[i]), 1e-4f);
    }
}

TEST(Mesh, NeverHoldsListsThatDoNotFitItsVertices) {
    Mesh mesh = *Primitives::Quad();
    EXPECT_THROW(mesh.SetTriangles(std::array{0, 1, 4}), Error);
    EXPECT_THROW(mesh.SetTriangles(std::array{0, 1}), Error);
    EXPECT_THROW(mesh.SetTriangles(std::array{0, 1, 2}, 2), Error);
    EXPECT_THROW(mesh.SetUVs(std::array{Vec2()}), Error);

    mesh.SetVertices(mesh.Vertices());
    EXPECT_EQ(mesh.Triangles().size(), 6u);

    // The old triangles point at vertices up to 3, which two vertices no longer have, so the
    // dependent lists must go.
    mesh.SetVertices(std::array{Vec3(1), Vec3(3)});
    EXPECT_TRUE(mesh.Triangles().empty() && mesh.UVs().empty() && mesh.Normals().empty());
    EXPECT_EQ(mesh.Bounds(), Bounds::FromMinMax(Vec3(1), Vec3(3)));
}

TEST(Mesh, TinyTrianglesGetNormalsAndFlatOnesNoNaN) {
    Mesh mesh;
    // Edges of 1e-4 give a cross product only 1e-8 long, which must still count as a direction.
    // The triangle 3, 3, 3 has a zero cross product, and dividing by its length would give NaN.
    mesh.SetVertices(std::array{Vec3(), Vec3(0, 1e-4f, 0), Vec3(1e-4f, 0, 0), Vec3(5)});
    mesh.SetTriangles(std::array{0, 1, 2, 3, 3, 3});
    mesh.RecalculateNormals();
    EXPECT_FLOAT_EQ(mesh.Normals()[0].z, -1);
    EXPECT_EQ(mesh.Normals()[3], Vec3());
}

}  // namespace
}  // namespace Engine
