/*
 * Cuts a box into pieces by a given plane, by repeated halving or by the debug mouse, and checks
 * the volume, place, name and motion of what results. Make() loads the box with the settings of a
 * test, and the destroyer then lists its pieces in mPieces. Volumes are worked out from the
 * triangles, so a hole or a face turned inwards shows up as a wrong number. One test calls the
 * cutter directly, without a scene object.
 */
#include "crushing_game/Common/MeshDestroyer.h"
#include "crushing_game/Common/PartCutter.h"
#include "crushing_game/Components.h"
#include "engine/Physics/Physics3D.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/Primitives.h"
#include "tests/Support/SceneTest.h"

namespace Corvand::Common {
namespace {

using namespace Engine;

/// Right only for a closed mesh whose triangles face outwards.
float VolumeOf(const SceneObject& piece) {
    const Mesh& mesh = *piece.GetComponent<MeshFilter>()->Mesh;
    const std::vector<int> indices = mesh.AllTriangles();
    const auto at = [&](std::size_t i) { return piece.GetTransform().PointToWorld(mesh.Vertices()[indices[i]]); };
    float volume = 0;
    // Each triangle forms a tetrahedron with the world's origin, whose signed volume is a · (b ×
    // c) / 6. The parts outside the mesh cancel out, so the piece may lie anywhere.
    for (std::size_t i = 0; i < indices.size(); i += 3) volume += glm::dot(at(i), glm::cross(at(i + 1), at(i + 2))) / 6;
    return volume;
}

class MeshDestruction : public Testing::SceneTest {
protected:
    // The settings are pasted between the braces of the MeshDestroyer entry. Box and camera share
    // x = 1, so the middle of the screen shows the box.
    MeshDestroyer& Make(const std::string& settings) {
        Tav::RegisterComponents(Scene().Components());
        LoadText(
            "children: [{ name: Camera, position: [1, 0, -5], Camera: }, { name: Box, position: [1, 0, 0], "
            "MeshFilter: { Mesh: Cube }, MeshRenderer: { Material: Lit }, MeshDestroyer: {" +
            settings + "} }]");
        return ComponentAt<MeshDestroyer>("Box");
    }

    MeshDestroyer::Objects mPieces;
};

TEST_F(MeshDestruction, ASliceGivesTwoClosedHalvesWithTheCutFacesInTheirOwnSubMesh) {
    // A handle is used because the box is destroyed by the slice, and the handle then tests as
    // false after a step.
    const Handle<MeshDestroyer> box = &Make("InnerMaterial: Unlit");
    box->SliceMesh(Plane::FromNormalAndPoint({1, 0, 0}, {0.2f, 0, 0}), nullptr, &mPieces);
    ASSERT_EQ(mPieces.size(), 2u);
    EXPECT_EQ(mPieces[0]->Name(), "Box-1L");
    // The cube reaches from -0.5 to 0.5, so a cut at 0.2 leaves 0.3 on one side and 0.7 on the
    // other.
    EXPECT_NEAR(VolumeOf(*mPieces[0]), 0.3f, 1e-5f);
    EXPECT_NEAR(VolumeOf(*mPieces[1]), 0.7f, 1e-5f);
    // A piece is centred on itself: the middle of 0.2 to 0.5 is 0.35, plus the box's own 1. In the
    // piece's coordinates the cut then lies at 0.2 - 0.35 = -0.15.
    EXPECT_NEAR(mPieces[0]->GetTransform().Position().x, 1.35f, 1e-6f);

    const Mesh& mesh = *mPieces[0]->GetComponent<MeshFilter>()->Mesh;
    for (const int index : mesh.Triangles(1)) EXPECT_NEAR(mesh.Vertices()[index].x, -0.15f, 1e-6f);
    EXPECT_EQ(mPieces[0]->GetComponent<MeshRenderer>()->Materials().at(1), box->InnerMaterial);
    Step();
    EXPECT_FALSE(box);
}

TEST_F(MeshDestruction, CascadesBySizeHalveEachAxisUntilItIsShorterThanTheLimit) {
    MeshDestroyer& box = Make("DestroyCascadesBySize: 1, DestroyHalfRatio: 0.9");
    Mesh& mesh = *box.GetObject().GetComponent<MeshFilter>()->Mesh;
    std::vector<Vec3> vertices = mesh.Vertices();
    // With plain halving, 2.5 needs two cuts to get below 1 (1.25, then 0.625), the height of 1
    // needs one and 0.9 needs none. That makes three cuts, hence three parts in each name and
    // eight pieces at most.
    for (Vec3& vertex : vertices) vertex *= Vec3(2.5f, 1, 0.9f);
    mesh.SetVertices(vertices);

    box.DestroyMesh(nullptr, &mPieces);
    EXPECT_EQ(box.DestroyCascades, 9);
    EXPECT_FALSE(box.GetObject().IsActive());
    for (const SceneObject* piece : mPieces) {
        EXPECT_THAT(piece->Name(), testing::MatchesRegex("Box-0[LR]-1[LR]-3[LR]"));
        EXPECT_GT(VolumeOf(*piece), 0);
    }
    EXPECT_GE(mPieces.size(), 6u);
}

TEST_F(MeshDestruction, APlaneThroughVerticesIsMovedByTwoToThreeStrides) {
    const std::shared_ptr<Mesh> cube = Primitives::Cube();
    const float stride = std::sqrt(3.0f) / 10;
    // The plane lies in a face of the cube and so runs through four vertices. A stride is a tenth
    // of the cube's diagonal, about 0.173, so the moved plane has to leave a piece between 0.35
    // and 0.52 thick.
    const PartMesh half =
        PartCutter(Device().Random(), false).GenerateMesh({"Box", cube.get()}, {{1, 0, 0}, -0.5f}, true, 0);
    EXPECT_GE(half.Bounds.Size().x, 2 * stride);
    EXPECT_LE(half.Bounds.Size().x, 3 * stride);
}

TEST_F(MeshDestruction, PiecesFlyApartOnlyAlongTheAxesOfTheForceScale) {
    Make(
        "DestroyHalfRatio: 1, IsPartGettingRigidbody: true, chanceToPartGettingCollider: 0, "
        "DestroyExplodingForce: 4, DestroyForceScale: [2, 0, 1], DestroyForceOffset: [0, 1, 1]")
        .DestroyMesh(nullptr, &mPieces);
    ASSERT_EQ(mPieces.size(), 2u);
    for (const SceneObject* piece : mPieces) {
        const float side = piece->GetTransform().Position().x > 1 ? 1 : -1;
        // The velocity is (centre of the piece + offset) * scale * force, with the centre taken
        // from the box. The halves lie 0.25 to either side, so x is 0.25 * 2 * 4 = 2 and z is (0 +
        // 1) * 1 * 4 = 4, while the scale of 0 removes the offset in y.
        EXPECT_LT(glm::distance(piece->GetComponent<Body3D>()->Velocity(), Vec3(2 * side, 0, 4)), 1e-4f);
        EXPECT_FALSE(piece->GetComponent<Collider3D>());
    }
}

TEST_F(MeshDestruction, TheDebugMouseSlicesByADragButNotByAClickAndShattersByAPress) {
    Make("IsPartGettingMeshDestroyer: true, DestroyHalfRatio: 0.9");
    // Press and release fall on one point here, which gives no line to cut along.
    Device().Input().Tap({270, 480}, 1);
    Step(2);
    EXPECT_TRUE(Scene().Find("Box"));

    Device().Input().Press({280, 100}, 1);
    Device().Input().Release({290, 800}, 1);
    Step(2);
    EXPECT_FALSE(Scene().Find("Box"));
    EXPECT_THAT(Lines, testing::Contains(testing::StartsWith("R:(290.00, 800.00, 0.00)>(")));

    // The press is nowhere near the pieces and shatters them all the same. They can break again
    // because IsPartGettingMeshDestroyer hands the component on, and the names grow by one more
    // cut.
    Tap({10, 10});
    EXPECT_TRUE(Scene().Find("Box-1L-0R"));
}

}  // namespace
}  // namespace Corvand::Common
