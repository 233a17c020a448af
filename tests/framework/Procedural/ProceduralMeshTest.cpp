/*
 * Loads scenes of ProceduralMesh steps and checks the meshes, objects, renderers and colliders
 * they leave behind. A step takes a source mesh or builds a shape, applies its operation, puts the
 * result on an object's MeshFilter and hands it to Next and MoreNexts. Most chains are started by
 * calling Process on their first step, which runs the steps after it too. Results are recognised
 * by volume, by single vertices or by the names of built-in meshes.
 */
#include "engine/Physics/Collider3D.h"
#include "engine/Rendering/MeshRenderer.h"
#include "framework/Components.h"
#include "framework/Visuals/Procedural/ProceduralMesh.h"
#include "framework/Visuals/Procedural/SolidConversion.h"
#include "tests/Support/SceneTest.h"
#include "tests/framework/Plugins/TestSolids.h"

namespace {

using namespace Corvand::Visuals;
using namespace Engine;
using testing::MatchesRegex;
using testing::StrEq;

class ProceduralMeshTest : public Testing::SceneTest {
protected:
    ProceduralMeshTest() { Corvand::RegisterComponents(Scene().Components()); }

    ProceduralMesh& StepAt(std::string_view path) { return ComponentAt<ProceduralMesh>(path); }
    // Refers to the filter's own field, so a reference kept across Process shows the new mesh, not
    // the old one.
    const std::shared_ptr<Mesh>& MeshAt(std::string_view path) { return ComponentAt<MeshFilter>(path).Mesh; }
    double VolumeAt(std::string_view path) { return TestSolids::Volume(ConvertMeshToSolid(*MeshAt(path), 0)); }

    void ExpectFailure(std::string_view path, const testing::Matcher<std::string>& message) {
        EXPECT_THAT([&] { StepAt(path).Process(); }, testing::ThrowsMessage<Error>(message));
    }
};

// Block's offset, rotation and scale do not alter its own box, whose volume stays 1, but they give
// Cut its pose. In that pose Tool is a unit cube at the origin. Cut's own offset and scale then
// make it reach from y = 0.25 to 0.75 and beyond the box on the other axes, so the top quarter
// goes and 0.75 is left.
TEST_F(ProceduralMeshTest, AChainRunsAtLoadingAndCutsInTheSourcesSpace) {
    LoadText(R"(
children:
  - name: Block
    ProceduralMesh: { Operation: Shape, Shape: Box, IsProducingAtLoading: true, DefaultMaterial: Unlit, Next: /Cut,
                      OpSourceOffset: [10, 0, 0], OpSourceRotation: [0, 90, 0], OpSourceScale: 2,
                      IsResultRendererEndabled: false }
  - { name: Tool, position: [10, 0, 0], scale: 2, MeshFilter: { Mesh: Cube } }
  - name: Cut
    ProceduralMesh: { Operation: OpSubtract, OpSourceObject: /Tool, OpSourceOffset: [0, 0.5, 0],
                      OpSourceScale: [2, 0.5, 2] }
)");
    Step();
    EXPECT_EQ(MeshAt("Block")->Name(), "Block-mesh");
    EXPECT_NEAR(VolumeAt("Block"), 1, 1e-5);
    EXPECT_NEAR(VolumeAt("Cut"), 0.75, 1e-5);
    EXPECT_NEAR(MeshAt("Cut")->Bounds().Max().y, 0.25, 1e-5);
    // The first step reports the mesh from the end of its chain, not the one it made itself.
    EXPECT_EQ(StepAt("Block").ResultMesh(), MeshAt("Cut"));

    const Transform& cut = ObjectAt("Cut").GetTransform();
    // Traces the pose taken from Block: (0, 0, 1) scaled by 2 is (0, 0, 2), turned 90° about y it
    // is (2, 0, 0), and moved by 10 it is (12, 0, 0).
    EXPECT_LT(glm::distance(cut.PointToWorld({0, 0, 1}), Vec3(12, 0, 0)), 1e-5);
    EXPECT_FALSE(ComponentAt<MeshRenderer>("Block").IsEnabled());
    EXPECT_TRUE(ComponentAt<MeshRenderer>("Cut").IsEnabled());
    // Cut names no material, so it gets the one of the step before it. The disabled renderer, in
    // contrast, is not passed on.
    EXPECT_EQ(ComponentAt<MeshRenderer>("Cut").Material(), StepAt("Block").DefaultMaterial);
}

TEST_F(ProceduralMeshTest, EachBooleanOperationAlsoWithAMirroredOperand) {
    LoadText(R"(
children:
  - { name: A, MeshFilter: { Mesh: Cube } }
  - { name: B, position: [0.75, 0, 0], MeshFilter: { Mesh: Cube } }
  - { name: Step, ProceduralMesh: { SourceObject: /A, OpSourceObject: /B } }
)");
    using enum ProceduralMesh::Operations;
    // The cubes share a slab 0.25 thick. OpAdd joins the meshes without cutting them, so the
    // shared part counts twice and the volume is 2, not 1.75.
    const std::pair<ProceduralMesh::Operations, double> cases[] = {
        {OpUnion, 1.75}, {OpIntersection, 0.25}, {OpSubtract, 0.75}, {OpAdd, 2}};
    for (const auto& [operation, volume] : cases) {
        for (float mirror : {1.0f, -1.0f}) {
            StepAt("Step").Operation = operation;
            // A scale of -1 reverses the winding of the operand's triangles, which has to be made
            // up for. The cube is symmetric, so the expected volume is the same either way.
            StepAt("Step").OpSourceScale.x = mirror;
            StepAt("Step").Process();
            EXPECT_NEAR(VolumeAt("Step"), volume, 1e-6) << EnumName(operation) << " " << mirror;
        }
    }
}

// The box at the origin and the cube at x = 5 do not touch, so the intersection is empty. It must
// still be a mesh, with no vertices, that Join can unite with Far to get the volume 1.
TEST_F(ProceduralMeshTest, AnEmptyResultIsAValidSourceForTheNextStep) {
    LoadText(R"(
children:
  - { name: Far, position: [5, 0, 0], MeshFilter: { Mesh: Cube } }
  - { name: Nothing, ProceduralMesh: { Operation: OpIntersection, Shape: Box, OpSourceObject: /Far, Next: /Join,
                                       ColliderShape: ConvexMesh } }
  - { name: Join, ProceduralMesh: { Operation: OpUnion, OpSourceObject: /Far } }
)");
    StepAt("Nothing").Process();
    // Lets the physics run with a convex collider made for a mesh that has no vertices.
    RunFor(0.1f);
    EXPECT_EQ(MeshAt("Nothing")->VertexCount(), 0);
    EXPECT_NEAR(VolumeAt("Join"), 1, 1e-5);
}

// Both followers start from a mesh that has positions and triangles but neither normals nor UVs.
// The null entry in MoreNexts is skipped, and Map after it still runs.
TEST_F(ProceduralMeshTest, BendingAndMappingWorkOnACopyAndSupplyWhatTheMeshLacks) {
    LoadText(R"(
children:
  - { name: Source, ProceduralMesh: { Next: /Bend, MoreNexts: [~, /Map] } }
  - { name: Bend, ProceduralMesh: { Operation: Bending, BendingAngle: [90, 0], Scale: [1, 1, 0.1] } }
  - { name: Map, ProceduralMesh: { Operation: UVOnly, UVMapping: PlanarXY, UVTiling: [2, 3] } }
)");
    const std::vector<Vec3> corners = {{0, 0, 0}, {0, 0.5f, 0}, {1, 0, 0}};
    const auto bare = std::make_shared<Mesh>();
    bare->SetVertices(corners);
    bare->SetTriangles(std::vector{0, 1, 2});
    StepAt("Source").SetSource(nullptr, bare);
    StepAt("Source").Process();

    // A chord of 1 bent by 90° has the radius 0.5 / sin 45° = √0.5. Its end at y = 0.5 stays at
    // that height and sinks by the radius less 0.5.
    EXPECT_NEAR(MeshAt("Bend")->Vertices()[1].z, 0.5 - std::sqrt(0.5), 1e-5);
    // The winding of the triangle makes its computed normal (0, 0, -1), and the bend turns it by
    // 45° at this end.
    EXPECT_NEAR(MeshAt("Bend")->Normals()[1].y, -std::sqrt(0.5), 1e-5);
    // The corners span 1 in x and 0.5 in y. The second one is therefore (0, 1) before the tiling
    // by 2 and 3, and (0, 3) after it.
    EXPECT_THAT(MeshAt("Map")->UVs(), testing::ElementsAre(Vec2(0, 0), Vec2(0, 3), Vec2(2, 0)));
    EXPECT_EQ(MeshAt("Map")->Vertices(), corners) << "the mesh on the source object goes before the one handed on";
    // The source step also shows a copy, so later changes to its result cannot reach the caller's
    // mesh.
    EXPECT_NE(MeshAt("Source"), bare);
    EXPECT_EQ(bare->Vertices(), corners);
    EXPECT_TRUE(bare->Normals().empty() && bare->UVs().empty());
}

TEST_F(ProceduralMeshTest, NamesAreLookedUpUnderTheGivenObjectThenTheResultThenTheParent) {
    LoadText(R"(
children:
  - name: Root
    children:
      - { name: Part, MeshFilter: { Mesh: Quad } }
      - { name: Part, MeshFilter: { Mesh: Cube } }
      - { name: Out, children: [{ name: Part, MeshFilter: { Mesh: Sphere } }] }
      - { name: Store, children: [{ name: Part, MeshFilter: { Mesh: Cylinder } }] }
      - { name: Step, ProceduralMesh: { SourceName: Part, OpSourceName: Part } }
)");
    ProceduralMesh& step = StepAt("Root/Step");
    // Each Part has a different built-in mesh, so the mesh name tells which of them was found.
    const auto expectSources = [&](const char* source, const char* operand) {
        step.Process();
        EXPECT_EQ(step.SourceMesh()->Name(), source);
        EXPECT_EQ(step.OpSourceMesh()->Name(), operand);
    };
    // Two children of the parent are called Part, and the later one, the cube, is taken.
    expectSources("Cube", "Cube");
    step.ResultObject = &ObjectAt("Root/Out");
    expectSources("Sphere", "Sphere");
    // SourceObject directs the search for the source alone. The operand is still found under the
    // result object.
    step.SourceObject = &ObjectAt("Root/Store");
    expectSources("Cylinder", "Sphere");
    // A name that is not found leaves the sources from the run before in place.
    step.SourceName = step.OpSourceName = "Missing";
    expectSources("Cylinder", "Sphere");
}

// Draft is made beside the step, as no result object is given, and Kept is made under Second.
// Third finds itself by its ResultName, so it must lose its mesh when cleaned but not be destroyed
// as a temporary object.
TEST_F(ProceduralMeshTest, NamedResultsAreMadeOnceAndCleanedIfTemporary) {
    LoadText(R"(
children:
  - name: Root
    children:
      - { name: First, ProceduralMesh: { Shape: Box, ResultName: Draft, IsResultTemporary: true, Next: ../Second } }
      - { name: Second, ProceduralMesh: { ResultObject: ., ResultName: Kept, Next: ../Third } }
      - { name: Third, ProceduralMesh: { ResultName: Third, IsResultTemporary: true } }
)");
    ProceduralMesh& first = StepAt("Root/First");
    first.Process();
    // Counted after the first run, which adds Draft and Kept. The second run has to find them
    // again.
    const size_t objects = Scene().ObjectCount();
    first.Process();
    EXPECT_EQ(Scene().ObjectCount(), objects);
    EXPECT_EQ(first.Result(), Scene().Find("Root/Draft"));

    first.CleanProcess();
    // The path stops resolving at once, but the object leaves the count with the next step.
    EXPECT_FALSE(Scene().Find("Root/Draft"));
    Step();
    EXPECT_EQ(Scene().ObjectCount(), objects - 1);
    EXPECT_NEAR(VolumeAt("Root/Second/Kept"), 1, 1e-5);
    EXPECT_FALSE(StepAt("Root/Third").ResultMesh() || StepAt("Root/Third").Result());
}

TEST_F(ProceduralMeshTest, TheColliderIsReusedReplacedOrRemovedAndKeepsItsMaterial) {
    LoadText("children: [{ name: Step, ProceduralMesh: { Shape: Box, Scale: [4, 2, 1] }, SphereCollider3D: {} }]");
    using Shapes = ProceduralMesh::ColliderShapes;
    // Valid for comparison until the Box run below replaces the collider.
    Collider3D* original = &ComponentAt<Collider3D>("Step");
    // Set on the sphere and checked on the mesh collider, so the material has to survive each
    // replacement between them.
    const auto material = original->Material = std::make_shared<PhysicsMaterial>();
    const auto collidersFor = [&](Shapes shape) {
        StepAt("Step").ColliderShape = shape;
        StepAt("Step").Process();
        return ObjectAt("Step").GetComponents<Collider3D>();
    };
    EXPECT_THAT(collidersFor(Shapes::Sphere), testing::ElementsAre(original));
    // Half of the longest side: 4 / 2.
    EXPECT_EQ(ComponentAt<SphereCollider3D>("Step").Radius, 2);
    EXPECT_EQ(collidersFor(Shapes::Box).size(), 1u);
    EXPECT_EQ(ComponentAt<BoxCollider3D>("Step").Size, Vec3(4, 2, 1));
    EXPECT_EQ(collidersFor(Shapes::ConvexMesh).size(), 1u);
    EXPECT_TRUE(ComponentAt<MeshCollider3D>("Step").IsConvex);
    EXPECT_EQ(collidersFor(Shapes::Mesh).at(0)->Material, material);
    EXPECT_FALSE(ComponentAt<MeshCollider3D>("Step").IsConvex);
    EXPECT_EQ(ComponentAt<MeshCollider3D>("Step").Mesh, MeshAt("Step"));
    EXPECT_TRUE(collidersFor(Shapes::None).empty());
}

TEST_F(ProceduralMeshTest, FailuresNameWhatIsMissing) {
    LoadText(R"(
children:
  - { name: Idle, ProceduralMesh: { Operation: Shape, SaveMeshPath: Unused } }
  - { name: Bare, ProceduralMesh: { Operation: OpUnion } }
  - { name: Alone, ProceduralMesh: { Operation: OpAdd, Shape: Box } }
  - { name: File, ProceduralMesh: { Shape: Box, SaveMeshPath: Meshes/Box.asset } }
  - { name: Named, ProceduralMesh: { Shape: Box, SaveMeshPath: Meshes/, ResultName: Lid } }
  - { name: Folder, ProceduralMesh: { Shape: Box, SaveMeshPath: 'Meshes\' } }
)");
    // The Shape operation without a shape does nothing: it makes no filter and does not get as far
    // as saving, which would throw.
    StepAt("Idle").Process();
    EXPECT_FALSE(ObjectAt("Idle").GetComponent<MeshFilter>());
    ExpectFailure("Bare", StrEq("No source for this process:Bare (Corvand.Visuals.ProceduralMesh), "
                                "source object:Bare (Engine.SceneObject)"));
    ExpectFailure("Alone",
                  StrEq("No operand source for this process:Alone (Corvand.Visuals.ProceduralMesh), op object:"));
    ExpectFailure("File", StrEq("Mesh was not saved! The path was:Meshes/Box.asset"));
    // A path that ends in a separator is a folder, so the file name is made from ResultName and
    // the extension.
    ExpectFailure("Named", StrEq("Mesh was not saved! The path was:Meshes/Lid.asset"));
    // A backslash ends a folder too, and the single quotes in the scene text keep it as it is.
    // Without a ResultName the file gets a number.
    ExpectFailure("Folder", MatchesRegex(R"(.*:Meshes\\Mesh[0-9]{1,6}\.asset)"));
}

TEST_F(ProceduralMeshTest, AChainThatLoopsIsAnErrorButBranchesMayMeet) {
    LoadText(R"(
children:
  - { name: A, ProceduralMesh: { Shape: Box, Next: /B, MoreNexts: [/C] } }
  - { name: B, ProceduralMesh: { Next: /C } }
  - { name: C, ProceduralMesh: { Next: /A } }
)");
    ExpectFailure("A", testing::HasSubstr("The chain loops back to A"));
    // Cleaning follows the same links, so it has to come to an end on a loop as well.
    StepAt("A").CleanProcess();
    StepAt("C").Next = nullptr;
    // C is now reached twice, through B and directly from A. That is no loop, since neither path
    // returns to a step it came through. The run also shows that the failure before has left
    // nothing that blocks A.
    StepAt("A").Process();
    EXPECT_EQ(StepAt("A").ResultMesh(), MeshAt("C"));
}

}  // namespace
