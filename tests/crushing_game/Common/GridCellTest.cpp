/*
 * Checks how a grid cell turns its settings into a position, a mesh, colliders and a body. The
 * fixture reads a small scene with one definition and one cell that refers to it. Tests change
 * fields on either of them and call RefreshIt(), and the results are read from the cell's
 * components and from its child for taps. A change to a field has no effect on these results until
 * that call. The last test covers a separate cube and a fog object, which need no definition.
 */
#include "crushing_game/Common/Cube.h"
#include "crushing_game/Common/ProtoGridMesh.h"
#include "crushing_game/Components.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Physics3D.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "tests/Support/SceneTest.h"

namespace Corvand::Common {
namespace {

using namespace Engine;

class GridCell : public Testing::SceneTest {
protected:
    GridCell() {
        // The component types have to be registered before the text is read, since the text names
        // them.
        Tav::RegisterComponents(Scene().Components());
        LoadText(R"(
layers: [Solid, Taps, Slick]
children:
  - name: Grid
    ProtoGridMeshDefinition:
      PhysicsLayer: Solid
      InteractionLayer: Taps
      PhysicsSizeOffset: [-0.5, -0.25, 0]
      PhysicsRotationAllowance: [1, 1, 0]
      Cube_Source: Cube
      MeshCube_Source: Cube
      EdgeCube_Source: EdgeCube
      Materials: [{ Name: Ice, MeshMaterial: Lit, PhysicsMaterial2D: { Friction: 0 }, PhysicsLayer: Slick }]
    children:
      - name: Cell
        ProtoGridMesh: { Definition: .., Type: EdgeCube, GridWidth: 3, GridHeight: 2, SizeZ: 1, Edge: 2 }
)");
        mGrid = &ComponentAt<ProtoGridMeshDefinition>("Grid");
        mCell = &ComponentAt<ProtoGridMesh>("Grid/Cell");
    }

    /// The physics components of the cell and of its child.
    std::string RefreshPhysics() {
        // A step follows the refresh, so the list shows what is left once a frame has passed.
        mCell->RefreshIt();
        Step();
        std::string names;
        for (const Component* component : mCell->GetObject().GetComponentsInTree<Component>()) {
            if (!dynamic_cast<const Collider*>(component) && !dynamic_cast<const Body*>(component)) continue;
            // A component on the cell itself gets a blank before its name and one on another
            // object gets " tap:", so the text also fixes where each component sits and in which
            // order they are found.
            names += (&component->GetObject() == &mCell->GetObject() ? " " : " tap:") + component->GetType().Name();
        }
        return names;
    }

    Handle<ProtoGridMeshDefinition> mGrid;
    Handle<ProtoGridMesh> mCell;
};

TEST_F(GridCell, SitsOnHalfStepsWithAFixedDepthJitter) {
    mCell->RandomOffsetZ = 1;
    // A cell 3 wide has a mesh 3 wide, so a full step is 1 and a place counts halves: 3 gives 1.5,
    // 2 gives 1 and -1 gives -0.5. The depths are compared exactly, so the jitter has to come out
    // the same on every run.
    const std::pair<Vec2i, Vec3> cases[] = {{{3, 2}, {1.5f, 1, 0.5f}}, {{-1, 0}, {-0.5f, 0, -2.875f}}};
    for (const auto& [place, position] : cases) {
        mCell->GridX = place.x;
        mCell->GridY = place.y;
        mCell->RefreshIt();
        EXPECT_EQ(mCell->GetTransform().LocalPosition(), position);
    }
}

TEST_F(GridCell, IsBuiltWhenItsFileIsReadWithABevelThatDoesNotStretch) {
    const std::shared_ptr<Mesh> mesh = mCell->Filter->Mesh;
    EXPECT_EQ(mesh->Name(), "Cell-EdgeCube-Grid-Test-mesh");
    EXPECT_EQ(mesh->Bounds().Size(), Vec3(3, 2, 1));
    for (const Vec3& vertex : mesh->Vertices()) {
        // Half of the width 3 is 1.5, and the bevel takes 0.1 off it. A unit cube with that bevel,
        // scaled by 3, would have its inner vertices at (0.5 - 0.1) * 3 = 1.2 instead.
        EXPECT_THAT(std::abs(vertex.x), testing::AnyOf(testing::FloatEq(1.5f), testing::FloatEq(1.4f)));
    }
}

TEST_F(GridCell, RebuildsOnlyForAChangedInputOrVersionAndReusesItsMesh) {
    mGrid->MeshNamingParentLevel = 0;
    const std::shared_ptr<Mesh> mesh = mCell->MeshGenerated;
    // A new step in the definition is not noticed by itself. Only the higher VersionID makes the
    // cell rebuild, and then 3 cells of step 2 make a width of 6.
    mGrid->Step = Vec3(2);
    mCell->RefreshIt();
    EXPECT_EQ(mesh->Bounds().Size().x, 3);

    ++mGrid->VersionID;
    mCell->RefreshIt();
    EXPECT_EQ(mesh->Bounds().Size().x, 6);
    // The rebuild fills the same mesh object, so whoever holds a pointer to it sees the new shape.
    EXPECT_EQ(mCell->Filter->Mesh, mesh);
}

TEST_F(GridCell, EachChangeOfSettingsLeavesExactlyThePhysicsThatItAsksFor) {
    struct Case {
        const char* Type;
        const char* Material;
        float Mass;
        int TopLeft;
        bool Is2D;
        const char* Expected;
    };
    // The rows run in turn on one cell, so each must also clear away what the row before it left.
    // A mass of -1 or an empty material gives no collider of the cell's own, a mass of 0 gives a
    // collider without a body, and a mass of 2 adds the body. The type is case-sensitive: "cube"
    // yields nothing, not even the collider for taps.
    const Case cases[] = {
        {"EdgeCube", "Ice", -1, 10, true, " tap:BoxCollider3D"},
        {"EdgeCube", "", 2, 10, true, " tap:BoxCollider3D"},
        {"EdgeCube", "Unlisted", 0, 10, true, " BoxCollider2D tap:BoxCollider3D"},
        {"MeshCube", "Ice", 2, 5, true, " PolygonCollider2D Body2D tap:BoxCollider3D"},
        {"Sphere", "Ice", 2, 5, true, " Body2D CircleCollider2D tap:SphereCollider3D"},
        {"Cube", "Ice", 2, 5, false, " BoxCollider3D Body3D tap:BoxCollider3D"},
        {"cube", "Ice", 2, 10, false, ""},
    };
    mCell->IsColliderOn = mCell->IsInteractionOn = true;
    for (const Case& test : cases) {
        mCell->Type = test.Type;
        mCell->Material = test.Material;
        mCell->PhysicsMass = test.Mass;
        mCell->ScaleTopLeft = test.TopLeft;
        mGrid->IsPhysics2D = test.Is2D;
        EXPECT_EQ(RefreshPhysics(), test.Expected) << test.Type << " of mass " << test.Mass;
    }
}

TEST_F(GridCell, AFileThatNamesAnUnlistedMaterialIsWarnedOfOnceWithTheListedOnes) {
    // The fixture's cell names no material, and that must not be warned of.
    EXPECT_THAT(Warnings, testing::IsEmpty());
    LoadText(R"(
children:
  - name: Wall
    ProtoGridMeshDefinition: { PhysicsLayer: Solid, Materials: [{ Name: Ice }, { Name: Rubber }] }
    children: [{ name: Brick, ProtoGridMesh: { Definition: .., Material: Ica, PhysicsMass: 1 } }]
)");
    EXPECT_THAT(
        Warnings,
        testing::ElementsAre(
            "Test.yaml: Test/Wall/Brick: ProtoGridMesh has no material 'Ica' in Test/Wall; it has Ice, Rubber"));

    // Refreshing the brick after a change meets the unlisted name again, but must not repeat the
    // warning.
    ComponentAt<ProtoGridMesh>("Wall/Brick").GridX = 2;
    ComponentAt<ProtoGridMesh>("Wall/Brick").RefreshIt();
    EXPECT_THAT(Warnings, testing::SizeIs(1));
}

TEST_F(GridCell, CollidersAndBodyTakeTheirSizesLayersAndSettings) {
    mCell->IsColliderOn = mCell->IsInteractionOn = true;
    mCell->Material = "Ice";
    mCell->PhysicsMass = 4;
    mCell->RefreshIt();
    const auto& box = *mCell->GetObject().GetComponent<BoxCollider2D>();
    // The offset is added to the size of the cell: 3 - 0.5 = 2.5 and 2 - 0.25 = 1.75.
    EXPECT_EQ(box.Size, Vec2(2.5f, 1.75f));
    EXPECT_EQ(box.Material->Friction, 0);
    EXPECT_EQ(mCell->PhysicsBody2D->Mass, 4);
    EXPECT_EQ(mCell->PhysicsBody2D->RotationAllowance.z, 0);
    // The layer of the material, Slick, takes precedence over the definition's Solid.
    EXPECT_EQ(mCell->GetObject().Layer(), Scene().Layers().Get("Slick"));
    EXPECT_EQ(ObjectAt("Grid/Cell/interaction").Layer(), Scene().Layers().Get("Taps"));

    mCell->Type = "Cube";
    mCell->RefreshIt();
    EXPECT_EQ(mCell->GetTransform().LocalScale(), Vec3(3, 2, 1));
    // A Cube is stretched by its transform, so its box is sized in local units: 1 - 0.5 and 1 -
    // 0.25. The reference is not fetched again, so the collider has to survive the change of type.
    EXPECT_EQ(box.Size, Vec2(0.5f, 0.75f));

    mCell->Type = "MeshCube";
    mCell->ScaleTopLeft = 5;
    mCell->RefreshIt();
    // A value of 5 halves the height of the top left corner above the centre, from 1 to 0.5. The
    // size offset plays no part here, as the sides stay at 1.5.
    EXPECT_THAT(mCell->PolygonCollider2DPoints,
                testing::ElementsAre(Vec2(-1.5f, 0.5f), Vec2(1.5f, 1), Vec2(1.5f, -1), Vec2(-1.5f, -1)));
}

TEST_F(GridCell, ACubeBuildsItselfAndGoesWhenClickedWhileFogFollowsTheCamera) {
    LoadText(R"(
children:
  - { name: Camera, position: [0.75, 0.5, -5], Camera: }
  - { name: Fog, FogSimulator: { Camera: /Camera, CameraY0: 2.5, MoveY0: 1, MoveYByCamera: 0.25 } }
  - name: Box
    MeshFilter:
    Cube: { GridX: 3, GridY: 2, GridWidth: 2, RandomOffsetZ: 1, SizeZ: 1, Edge: 0.1, MeshSource: EdgeCube }
    children: [{ BoxCollider3D: }]
)");
    // This cube's full step is 0.5, as a width of 2 gives a mesh 1 wide. Places count half steps
    // of 0.25, so 3 and 2 become 0.75 and 0.5. The camera shares that x and y, which puts the box
    // under the second tap.
    EXPECT_EQ(ObjectAt("Box").GetTransform().Position(), Vec3(0.75f, 0.5f, 0.5f));
    EXPECT_EQ(ComponentAt<MeshFilter>("Box").Mesh->Bounds().Size(), Vec3(1, 0.5f, 0.5f));

    Tap({10, 10});
    EXPECT_TRUE(Scene().Find("Box"));
    Tap({270, 480});
    EXPECT_FALSE(Scene().Find("Box"));
    // The fog's height is 1 + (0.5 - 2.5) * 0.25 = 0.5, from the camera's height of 0.5.
    EXPECT_EQ(ObjectAt("Fog").GetTransform().Position().y, 0.5f);
}

}  // namespace
}  // namespace Corvand::Common
