/*
 * Traces mesh outlines into polygon collider paths and compares the resulting points. The fixture
 * loads one object holding the mesh filter, the collider and a MeshSprite. A test fills the
 * filter, by hand or through the sprite, then calls Convert, which rewrites the collider and reads
 * it back. The last two tests need no mesh and check point cleaning and edge equality directly.
 */
#include "framework/Visuals/Meshes/Mesh2DColliderTools.h"
#include "framework/Visuals/Meshes/MeshSprite.h"
#include "tests/framework/Visuals/CameraSceneTest.h"

using namespace Corvand::Visuals;
using Engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Paths = Mesh2DColliderTools::Paths;

namespace {

class Mesh2DColliderToolsTest : public Testing::CameraSceneTest {
protected:
    Mesh2DColliderToolsTest() {
        Start("  - { name: Shape, MeshFilter: {}, PolygonCollider2D: {}, MeshSprite: { TextureSizeForTexels: 200 } }");
    }

    Engine::MeshFilter& Filter() { return ComponentAt<Engine::MeshFilter>("Shape"); }
    Engine::PolygonCollider2D& Collider() { return ComponentAt<Engine::PolygonCollider2D>("Shape"); }

    Paths Convert() {
        // Only the filter is passed, so the converter has to find the collider on the filter's own
        // object.
        Mesh2DColliderTools::ConvertIt(&Filter());
        return Collider().Paths();
    }
};

TEST_F(Mesh2DColliderToolsTest, TracesTheEdgesThatOnlyOneTriangleHas) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* Name;
        std::vector<Vec3> Vertices;
        std::vector<int> Triangles;
        // Start point and direction count in the comparison. The quad's triangles share the
        // diagonal 0-2, so it drops out and four sides remain. Where the diagonals differ by 1e-6,
        // the first triangle's coordinates win. The NaN case must empty the path left by the case
        // before it.
        Paths Expected;
    } cases[] = {
        {"triangle", {{0, 0, 1}, {0, 1, 2}, {1, 0, 3}}, {0, 1, 2}, {{{1, 0}, {0, 0}, {0, 1}}}},
        {"quad", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {0, 1, 2, 0, 2, 3}, {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}}},
        {"diagonal that only nearly meets",
         {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1e-6f, 0, 0}, {1, 1.000001f, 0}, {1, 0, 0}},
         {0, 1, 2, 3, 4, 5},
         {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}}},
        {"point on a side",
         {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 1, 0}},
         {0, 1, 3, 1, 2, 3},
         {{{0, 2}, {1, 1}, {0, 0}}}},
        {"corner that is no number", {{0, 0, 0}, {0, 1, 0}, {nan, 0, 0}}, {0, 1, 2}, {}},
    };
    for (const auto& each : cases) {
        Filter().Mesh = std::make_shared<Engine::Mesh>();
        Filter().Mesh->SetVertices(each.Vertices);
        Filter().Mesh->SetTriangles(each.Triangles);
        EXPECT_EQ(Convert(), each.Expected) << each.Name;
    }
}

TEST_F(Mesh2DColliderToolsTest, FollowsAMeshSpritesDiscAndRing) {
    auto& sprite = ComponentAt<MeshSprite>("Shape");
    sprite.CreateCircle(12, 10, 10, {1, 1, 0}, {});
    EXPECT_THAT(Convert(), ElementsAre(SizeIs(12)));

    sprite.FaceType = MeshSprite::FaceTypes::Band;
    sprite.CreateCircle(12, 10, 10, {1, 1, 0.25f}, {});
    EXPECT_THAT(Convert(), ElementsAre(SizeIs(12), SizeIs(12)));
    // The band is 0.25 * 200 = 50 texels thick, half a unit at 100 texels per unit, so the ring
    // covers radii from about 0.5 to 1.
    EXPECT_TRUE(Collider().Contains({0.75f, 0}));
    EXPECT_FALSE(Collider().Contains({0.25f, 0}));

    // With both sides built, each outline edge belongs to a front and a back triangle, so no edge
    // is left with a single owner.
    sprite.FaceVisibility = MeshSprite::FaceVisibilities::Both;
    sprite.CreateMesh();
    EXPECT_THAT(Convert(), IsEmpty());
}

TEST_F(Mesh2DColliderToolsTest, LeavesTheColliderAloneWhenSomethingIsMissing) {
    const Paths before{{{0, 0}, {0, 1}, {1, 0}}};
    Collider().SetPaths(before);
    Mesh2DColliderTools::ConvertIt(nullptr);
    Mesh2DColliderTools::ConvertIt(nullptr, &Collider());
    Mesh2DColliderTools::ConvertIt(&Filter(), nullptr);
    // Both components exist here; what is missing is a shape, as the scene gives the sprite no
    // texels.
    EXPECT_EQ(Convert(), before);
}

TEST_F(Mesh2DColliderToolsTest, CleaningKeepsTheFirstPointAndLooksRoundTheEnd) {
    // (2, 1) lies between its neighbours and goes. (0.5, 0) lies between (0, 0) and the first
    // point, across the end of the list, and goes too. (1, 0) is just as straight but stays
    // because it is first.
    const Engine::Path2D points{{1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 0}, {0.5f, 0}};
    EXPECT_EQ(Mesh2DColliderTools::CoordinatesCleaned(points), (Engine::Path2D{{1, 0}, {2, 0}, {2, 2}, {0, 0}}));
}

TEST_F(Mesh2DColliderToolsTest, AnEdgeEqualsItsReverse) {
    const Mesh2DColliderTools::Edge2D edge{{1, 2}, {3, 4.5f}}, reverse{edge.b, edge.a}, other{edge.a, {3, 4}};
    EXPECT_EQ(edge, reverse);
    EXPECT_NE(edge, other);
    // Equal edges must hash alike, or a hashed lookup would miss the neighbour's reversed edge.
    EXPECT_EQ(edge.Hash(), reverse.Hash());
    EXPECT_EQ(edge.ToString(), "[1,2->3,4.5]");
}

}  // namespace
